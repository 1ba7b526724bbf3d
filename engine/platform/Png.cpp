/*
 * Saves a picture as an 8-bit RGBA PNG, row by row through libpng's classic interface, and loads
 * one through its simplified interface. Both report failure by throwing std::runtime_error with
 * the path.
 */
#include "engine/platform/Png.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include <png.h>

namespace engine::platform {

namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

void writePng(const std::string& path, const Picture& picture) {
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "wb"));
  if (!f) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  // Null when either allocation failed, so one test covers both.
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("cannot write " + path + ": out of memory");
  }
  // libpng reports an error in the calls below by jumping back here, where setjmp then returns
  // non-zero. The file was opened earlier, so the throw still closes it.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("cannot write " + path);
  }
  png_init_io(png, f.get());
  png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 3);
  png_write_info(png, info);
  // PNG stores its top row first, so row 0 of the picture becomes the top of the image.
  for (int y = 0; y < picture.height; ++y)
    png_write_row(png, const_cast<png_bytep>(picture.at(0, y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

Picture readPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str()))
    throw std::runtime_error("cannot read " + path + ": " + image.message);
  // Set before the size is computed and the pixels are read: it makes libpng convert grey, palette
  // or 16-bit files to four bytes a pixel, so a 2 × 3 image needs 24 bytes.
  image.format = PNG_FORMAT_RGBA;
  Picture p;
  p.width = static_cast<int>(image.width);
  p.height = static_cast<int>(image.height);
  p.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr)) {
    std::string m = image.message;
    png_image_free(&image);
    throw std::runtime_error("cannot read " + path + ": " + m);
  }
  return p;
}

}  // namespace engine::platform
