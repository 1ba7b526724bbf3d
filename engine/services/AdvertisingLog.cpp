/*
 * Keeps a bounded list of calls, oldest first, and answers queries by scanning it, so counts cover
 * only the entries still kept.
 */
#include "engine/services/AdvertisingLog.h"

namespace engine {

std::string AdvertisingCall::text() const {
  std::string out = name + "(";
  for (size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + args[i];
  return out + ")";
}

void AdvertisingLog::record(std::string name, std::vector<std::string> args) {
  // On reaching 20000 entries the oldest 10000 go at once, which spares shifting the list on every
  // call. Pointers obtained from last() do not survive a record().
  if (calls_.size() >= kKeptCalls) calls_.erase(calls_.begin(), calls_.begin() + kKeptCalls / 2);
  calls_.push_back({frame_ ? frame_() : 0, std::move(name), std::move(args)});
}

int AdvertisingLog::count(const std::string& name) const {
  int n = 0;
  for (const auto& c : calls_)
    if (c.name == name) ++n;
  return n;
}

const AdvertisingCall* AdvertisingLog::last(const std::string& name) const {
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

std::vector<std::string> AdvertisingLog::texts() const {
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (const auto& c : calls_) out.push_back(c.text());
  return out;
}

}  // namespace engine
