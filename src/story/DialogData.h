// The short lines the battle's touch tips show: the hero's chatter for each world and the tips
// for the health bars, the attack labels and the super-attack meter. Filled when the component
// is created, so a tap in the first frame already finds them.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/StateSource.h"

class DialogData : public tw::Component, public tw::StateSource {
 public:
  using Lines = std::vector<std::string>;
  Lines tumblewickLevel1Dialog, tumblewickLevel2Dialog, tumblewickLevel3Dialog,
      tumblewickLevel4Dialog, tumblewickLevel5Dialog, tumblewickLevel6Dialog,
      tumblewickLevel7Dialog, tumblewickLevel8Dialog;
  Lines playerHPBarTouchTip, enemyHPBarTouchTip, playerADTouchTip, enemyADTouchTip, limitTouchTip;

  void awake() override;

  TW_STATE(DialogData, tumblewickLevel1Dialog, playerHPBarTouchTip, enemyHPBarTouchTip,
           playerADTouchTip, enemyADTouchTip, limitTouchTip)
};
