#pragma once
// Weak, generation-checked handles. A handle is unset when never set or once
// its object has been removed from the world; dereferencing an unset handle
// throws UnsetReference, which every entry point catches and logs.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

class UnsetReference : public std::runtime_error {
 public:
  explicit UnsetReference(const std::string& what, const void* handle = nullptr)
      : std::runtime_error(what), handle_(handle) {}
  // The handle dereferenced, so the log can name the field it lives in.
  const void* handle() const { return handle_; }

 private:
  const void* handle_;
};

// Base of everything a handle can point at: its life token expires at removal.
class Lifetime {
 public:
  Lifetime() : life_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  virtual ~Lifetime() = default;
  std::weak_ptr<char> lifeToken() const { return life_; }
  bool alive() const { return life_ != nullptr; }

 protected:
  void endLife() { life_.reset(); }

 private:
  std::shared_ptr<char> life_;
};

// The type's name without namespaces ("Probe"), and in full ("enginetest::Probe").
std::string demangledName(const std::type_info& type);
std::string qualifiedName(const std::type_info& type);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { reset(p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    reset(other.get());
  }

  void reset(T* p = nullptr) {
    ptr_ = p;
    if (p)
      life_ = static_cast<const Lifetime*>(p)->lifeToken();
    else
      life_.reset();
  }

  bool isSet() const { return ptr_ != nullptr && !life_.expired(); }
  explicit operator bool() const { return isSet(); }
  // The pointee, or nullptr when unset.
  T* get() const { return isSet() ? ptr_ : nullptr; }
  T& operator*() const { return *require(); }
  T* operator->() const { return require(); }
  T* require() const {
    if (!isSet()) throw UnsetReference("unset reference to " + demangledName(typeid(T)), this);
    return ptr_;
  }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace engine
