#pragma once
// AdConsent: the consent scene's form. The player accepts or declines ads chosen from what is known
// about them; the answer is kept in the store under "AdConsent" (1 accepted, 0 declined, absent:
// not asked yet) and the scene named by `returnScene` comes back.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/prefs/pref_key.h"

namespace mh::game {

class AdConsent : public Component {
 public:
  static constexpr IntKey kConsentKey{"AdConsent", -1};

  std::string returnScene = "MainMenu";

  void Accept() { Answer(true); }
  void Decline() { Answer(false); }

  template <class D>
  static void describe(D& d) {
    d.field("returnScene", &AdConsent::returnScene);
    d.op("Accept", &AdConsent::Accept).op("Decline", &AdConsent::Decline);
  }

 private:
  void Answer(bool accepted);
};

}  // namespace mh::game
