#pragma once

#include <vector>

#include "economy/rewards/RewardBox.h"
#include "engine/scene/ObjectTemplate.h"
#include "shared/titledata/HTDMail.h"

namespace Halvex {

/// The widgets that show a mail, in its row of the list and in its own popup alike.
struct MailContents {
    /// Every gift gets a box.
    void ShowMail(const HTDMailMessage& message, RewardBox::Mode mode);

    Ref<Text> _titleText;
    Ref<Text> _bodyText;
    Ref<Text> _timeText;
    /// Hidden for a mail without gifts.
    Ref<SceneObject> _giftsArea;
    Ref<SceneObject> _rewardBoxHolder;
    ObjectTemplate _rewardBoxTemplate;
    /// Those of the mail that is shown.
    std::vector<Ref<RewardBox>> _rewardBoxes;
};

bool IsGiftClaimed(const HTDMailMessage& message);

}  // namespace Halvex
