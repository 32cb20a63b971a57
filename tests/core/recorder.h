/*
 * Turns lifecycle calls into strings such as "a.frame", appended in call order, so a test can
 * compare a whole sequence, count an entry or compare positions. Recorders sharing a journal
 * interleave their entries in it.
 */
#pragma once
// A component that writes every lifecycle call it gets into a shared journal.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace mh::test {

struct Journal {
  std::vector<std::string> entries;
  void add(const std::string& who, const std::string& what) { entries.push_back(who + "." + what); }
  int count(const std::string& entry) const {
    int n = 0;
    for (auto& e : entries) n += e == entry;
    return n;
  }
  // Gives the first match, or -1 when there is none, which sorts before every real index.
  int indexOf(const std::string& entry) const {
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i] == entry) return int(i);
    return -1;
  }
};

class Recorder : public Component {
 public:
  // The hooks use the pointer unchecked, so a recorder made without a journal needs one before its
  // first hook runs.
  explicit Recorder(Journal* journal = nullptr) : journal(journal) {}
  Journal* journal;
  std::string who() const { return object().name; }
  void onCreated() override { journal->add(who(), "created"); }
  void onEnabled() override { journal->add(who(), "enabled"); }
  void onFirstFrame() override { journal->add(who(), "first"); }
  void onPhysicsStep() override { journal->add(who(), "physics"); }
  void onFrame() override { journal->add(who(), "frame"); }
  void onAfterFrame() override { journal->add(who(), "after"); }
  void onGui() override { journal->add(who(), "gui"); }
  void onDisabled() override { journal->add(who(), "disabled"); }
  void onRemoved() override { journal->add(who(), "removed"); }
};

}  // namespace mh::test
