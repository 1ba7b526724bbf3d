#pragma once
// Application services: the system language, the target frame rate, quitting,
// opening an address and the application's identity.
#include <string>
#include <vector>

namespace engine {

class Log;
class Settings;

enum class SystemLanguage { English, Korean, Portuguese, Spanish, Thai, Russian, Other };

const char* toString(SystemLanguage l);
// "Korean", "ko", "ko_KR.UTF-8", ... ; anything unrecognised is Other.
SystemLanguage languageFromName(const std::string& name);

class Application {
 public:
  Application(const Settings& settings, Log& log);

  SystemLanguage systemLanguage() const { return language_; }
  void setSystemLanguage(SystemLanguage l) { language_ = l; }

  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Sets a flag; the handler runs on and the runner stops after the frame's store flush.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Recorded and logged; nothing is opened.
  void openURL(const std::string& url);
  const std::vector<std::string>& openedURLs() const { return opened_; }

  const std::string& identifier() const { return identifier_; }
  const std::string& storeAddress() const { return storeAddress_; }

 private:
  Log& log_;
  SystemLanguage language_;
  int targetFrameRate_ = 60;
  bool quitRequested_ = false;
  std::vector<std::string> opened_;
  std::string identifier_;
  std::string storeAddress_;
};

}  // namespace engine
