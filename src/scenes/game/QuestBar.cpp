// The quest bar: the goal on a dark plate above the skill bar, its gems on the right, and a lit face once the goal is
// reached.
#include "scenes/game/ProgressScreens.h"
#include "scenes/kit/Kit.h"
#include "screens/progression/Ctr_Quest.h"

Ctr_Quest& BuildQuestBar(Object& panQuest) {
    auto& quest = panQuest.Add<Ctr_Quest>();
    const Placement text = Fill(84, 6, 134, 6);
    kit::Icon(panQuest, "icons/menu/quest", Left(60, 60).At(12, 0));
    quest.lbl_Quest = kit::Label(panQuest, "lbl_Quest", text, theme::Body.Sized(29).Left());

    Object& complete = *kit::Hidden(kit::Group(panQuest, "Obj_PanComplete"));
    kit::Picture(complete, "Lit", Fill(), "ui/card_lit");
    kit::Highlight(complete, "Rim", theme::Gold)->SetActive(true);
    kit::Icon(complete, "icons/ui/check", Left(60, 60).At(12, 0));
    quest.lbl_QuestC = kit::Label(complete, "lbl_QuestC", text, theme::Body.Sized(29).Left().Colored(theme::Gold));
    quest.Obj_PanComplete = &complete;

    quest.lbl_Reward = kit::IconAmount(panQuest, "lbl_Reward", Right(120, 44).At(-12, 0), "icons/currency/gem",
                                       theme::Small.Colored(theme::Gem))
                           .label;
    // From above: below the bar, the skill bar would cover the hand.
    quest.Obj_Finger = kit::Finger(panQuest, "Obj_Finger", Top(0, 0).At(-120, -10), 180);
    kit::OnClick(panQuest, "BtnClick_GetReward", [&quest] { quest.BtnClick_GetReward(); });
    return quest;
}
