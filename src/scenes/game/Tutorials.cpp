// The tutorial overlay with its six scripts, and the guide that follows a lost boss fight.
//
// A script dims the screen, frames the control to press and says why in a sentence. The dim is four dark blocks
// around the frame, so that the framed control, and only it, takes the finger. Each beat of a script waits for what
// the press should bring about, and a beat whose work is done already (the slot filled, the menu open) is not asked
// for. When its control is gone or can't be tapped, the overlay itself puts the tutorial aside for later.
#include <fmt/format.h>

#include "battle/InGameUiMgr.h"
#include "battle/Tutorials.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Inspect.h"
#include "playerdata/AppDataMgr.h"
#include "scenes/game/ProgressScreens.h"
#include "scenes/kit/Kit.h"
#include "screens/progression/Ctr_PopGuide.h"
#include "screens/progression/Ctr_Tuto.h"
#include "screens/shop/Ctr_GachaResult.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "screens/upgrade/Ctr_MonsterMenu.h"
#include "screens/upgrade/Ctr_SkillMenu.h"
#include "screens/upgrade/Ctr_StatusMenu.h"

namespace {

using Kind = Ctr_TutoElement::TutoElementType;
// The object of the control that a beat frames, or null when there is none.
using Finder = std::function<Object*()>;

constexpr float BeyondScreen = 3000;
constexpr float LowestFingerFromBelow = 0.12f;  // of the screen's height
constexpr float FingerReach = 120;              // how far the hand reaches out of the frame, bobbing included
constexpr float BubbleGap = 16;
constexpr float NextButtonReach = 110;
constexpr Color DimColor = Color::Hex(0x0b0618);

// Keeps the four blocks of the dim around what the overlay frames, and the message on the other half of the screen.
class TutoSpotlight : public Component {
public:
    void Follow(Finder finder) {
        tuto->SetFramed(std::move(finder));
        OnFrame();
    }

    Ctr_Tuto* tuto = nullptr;
    Object *frame = nullptr, *finger = nullptr, *bubble = nullptr, *next = nullptr;
    std::vector<Object*> blocks;  // above, below, left, right

private:
    // At once, so that no press slips under the dim before its first frame.
    void OnEnabled() override { OnFrame(); }

    void OnFrame() override {
        Object* target = tuto->Framed();
        frame->SetActive(target != nullptr);
        if (target) {
            KeepInSight(*target);
            Ctr_TutoElement::PlaceOver(*frame, *target);
        }
        const Rect screen = Owner().GlobalRect();
        const Vec2 low = screen.Min() - Vec2(BeyondScreen), high = screen.Max() + Vec2(BeyondScreen);
        if (!target) {
            Lay(0, low, high);
            for (int i = 1; i < 4; ++i) Lay(i, low, low);
            return bubble->SetPosition(screen.Center());
        }
        const Rect hole = frame->GlobalRect();
        Lay(0, {low.x, hole.Max().y}, high);
        Lay(1, low, {high.x, hole.y});
        Lay(2, {low.x, hole.y}, {hole.x, hole.Max().y});
        Lay(3, {hole.Max().x, hole.y}, {high.x, hole.Max().y});
        const bool fromAbove = hole.y < screen.y + screen.height * LowestFingerFromBelow;
        PointFinger(fromAbove);
        PlaceBubble(screen, hole, fromAbove);
    }

    // From below, unless the frame sits so low that the hand would leave the screen.
    void PointFinger(bool fromAbove) {
        finger->place = fromAbove ? Top(0, 0).At(0, -10) : Bottom(0, 0).At(0, 10);
        finger->rotation = fromAbove ? 180 : 0;
    }

    // A control in a list stays scrolled into sight: dragged away, it would leave the hole in the dim over whatever
    // comes to lie there instead.
    static void KeepInSight(const Object& target) {
        if (const Control* control = target.Find<Control>()) ScrollIntoView(*control);
    }

    void Lay(int block, Vec2 min, Vec2 max) {
        Object& piece = *blocks[block];
        piece.place.anchorMin = piece.place.anchorMax = Vec2(0.5f);
        piece.place.pivot = Vec2(0);
        piece.place.size = glm::max(max - min, Vec2(0));
        piece.SetPosition(min);
    }

    // Right beside the frame, clear of the hand, on the side towards the middle of the screen: far from it, the
    // message would lie over what the player is asked to look at, such as a popup's contents or what a summon drew.
    void PlaceBubble(const Rect& screen, const Rect& hole, bool fingerAbove) {
        const float half = bubble->place.size.y / 2;
        const bool frameIsLow = hole.Center().y < screen.Center().y;
        const float nextButton = next->IsActive() ? NextButtonReach : 0;  // it hangs below the message
        const float y = frameIsLow ? hole.Max().y + (fingerAbove ? FingerReach : 0) + nextButton + BubbleGap + half
                                   : hole.y - (fingerAbove ? 0 : FingerReach) - BubbleGap - half;
        const float top = screen.Max().y - half, bottom = screen.y + half + nextButton;
        bubble->SetPosition(Vec2(screen.Center().x, std::clamp(y, bottom, top)));
    }
};

struct Look {
    Object* root = nullptr;
    TutoSpotlight* spotlight = nullptr;
    Label* lbl_msg = nullptr;
    Object *btnNext = nullptr, *btnGift = nullptr, *btnFast = nullptr;
};

Finder ControlNamed(std::string name, const Object* within = nullptr) {
    return [name = std::move(name), within]() -> Object* {
        for (Control* control : LiveControls(name)) {
            if (!within || control->Owner().IsWithin(*within)) return &control->Owner();
        }
        return nullptr;
    };
}

Finder LiveObject(Object* object) {
    return [object] { return object->IsLive() ? object : nullptr; };
}

// One script: its tutorial object under the overlay, and the steps in order. What the steps keep are pointers to the
// overlay's pieces, which live as long as they do.
class Script {
public:
    Script(Ctr_Tuto& tuto, const Look& look, Tutorial which)
        : tuto_(tuto), look_(look), idx_(static_cast<int>(which)), name_(Ctr_Tuto::TutoName(idx_)) {
        Object& tutorial = kit::Group(tuto.Owner(), name_);
        object_ = kit::Hidden(tutorial);
        steps_ = &kit::Group(tutorial, "Steps");
        Ctr_TutoElement& opening = Step(Kind::active);
        opening.objs_active = {look.root};
        opening.Event_start = [&tuto] { tuto.ShowBlackBG(); };
        opening.Delay_EndElement = 0;
    }

    // A popup that the script leads into, which may open while it runs.
    Script& Allow(const Object& popup) {
        tuto_.AllowPopup(idx_, popup);
        return *this;
    }

    Ctr_TutoElement& Step(Kind kind) {
        auto& step = kit::Group(*steps_, fmt::format("Step_{}", steps_->ChildCount())).Add<Ctr_TutoElement>();
        step.NowType = kind;
        return step;
    }

    // Frames the control, says why, and waits until `isDone`. What is done already is not asked for.
    Script& Press(Finder target, std::string_view message, std::function<bool()> isDone) {
        const std::string check = fmt::format("{}_{}", name_, steps_->ChildCount());
        Say(std::move(target), message, isDone);
        tuto_.DefineCheck(check, std::move(isDone));
        return Await(check);
    }

    // The same, waiting on one of the step's own methods.
    Script& Press(Finder target, std::string_view message, std::string method) {
        Say(std::move(target), message, [] { return false; });
        return Await(std::move(method));
    }

    // The same with the dim lifted for the beat, when what the player is to look at lies under it, such as what a
    // summon drew: the blocks of the dim, clear now, still take every press but on the framed control.
    Script& PressInPlainSight(Finder target, std::string_view message, std::function<bool()> isDone) {
        Dim(false);
        Press(std::move(target), message, std::move(isDone));
        Dim(true);
        return *this;
    }

    // Shows one of the overlay's own buttons for the beat, placed over `over` when that is given.
    Script& PressOwn(Object* button, std::string_view message, std::function<bool()> isDone, Object* over = nullptr) {
        Show(button);
        if (over) {
            Ctr_TutoElement& place = Step(Kind::custom_recttrans_same);
            place.rtr_obj = button;
            place.rtr_target = over;
            place.Delay_EndElement = 0;
        }
        Press(LiveObject(button), message, std::move(isDone));
        Ctr_TutoElement& hide = Step(Kind::hide);
        hide.objs_hide = {button};
        hide.Delay_EndElement = 0;
        return *this;
    }

    // A message that stays until the player taps the button under it, or until `isDone`.
    Script& Tell(std::string_view message, Finder framed, std::function<bool()> isDone) {
        Object* next = look_.btnNext;
        Show(next);
        Press(std::move(framed), message, [next, isDone] { return !next->IsActive() || isDone(); });
        Ctr_TutoElement& hide = Step(Kind::hide);
        hide.objs_hide = {next};
        hide.Delay_EndElement = 0;
        return *this;
    }

    // Draws the menu afresh from the player data. A soul that a monster dropped just before the tutorial stopped the
    // game has not landed, and the menu, when open already, still shows it locked.
    Script& Redraw(Ctr_CopiesMenu& menu) {
        Ctr_TutoElement& step = Step(Kind::active);
        step.Delay_EndElement = 0;
        step.Event_start = [&menu] { menu.RefreshUI(); };
        return *this;
    }

    // The last step: hiding its own tutorial object ends the run after this cycle.
    void End(std::function<void()> atEnd = {}) {
        Ctr_TutoElement& end = Step(Kind::hide);
        end.objs_hide = {object_};
        end.Delay_EndElement = 0;
        end.Event_end = std::move(atEnd);
    }

private:
    void Dim(bool on) {
        Ctr_TutoElement& step = Step(Kind::active);
        step.Delay_EndElement = 0;
        step.Event_start = [&tuto = tuto_, on] { on ? tuto.ShowBlackBG() : tuto.HideBlackBG(); };
    }

    void Show(Object* object) {
        Ctr_TutoElement& show = Step(Kind::active);
        show.objs_active = {object};
        show.Delay_EndElement = 0;
    }

    void Say(Finder target, std::string_view message, std::function<bool()> isDone) {
        Ctr_TutoElement& say = Step(Kind::msg);
        say.lbl_msg = look_.lbl_msg;
        say.Delay_EndElement = 0;
        say.Event_start = [&say, text = std::string(message), spotlight = look_.spotlight, target, isDone] {
            say.txt_msg = isDone() ? "" : text;
            spotlight->Follow(target);
        };
    }

    Script& Await(std::string method) {
        Ctr_TutoElement& wait = Step(Kind::custom);
        wait.custom_func = std::move(method);
        wait.Delay_EndElement = 0.15f;
        wait.Event_end = [spotlight = look_.spotlight] { spotlight->Follow({}); };
        return *this;
    }

    Ctr_Tuto& tuto_;
    const Look& look_;
    int idx_;
    std::string name_;
    Object* object_ = nullptr;
    Object* steps_ = nullptr;
};

Look BuildLook(Ctr_Tuto& tuto, InGameUiMgr& ui) {
    Object& overlay = tuto.Owner();
    Look look{.root = kit::Hidden(kit::Group(overlay, "Look"))};
    Object& black = kit::Group(*look.root, "img_black");
    tuto.img_black = &black.Add<CanvasGroup>();
    tuto.img_black->alpha = 0;

    auto& spotlight = look.root->Add<TutoSpotlight>();
    spotlight.tuto = &tuto;
    for (const char* name : {"Dim_Above", "Dim_Below", "Dim_Left", "Dim_Right"}) {
        spotlight.blocks.push_back(&kit::Sheet(black, name, Center(0, 0), DimColor));
    }
    Object& frame = kit::Group(*look.root, "Frame", Center(100, 100));
    kit::Highlight(frame, "Rim")->SetActive(true);
    spotlight.finger = kit::Finger(frame, "Finger", Bottom(0, 0).At(0, 10));
    spotlight.finger->SetActive(true);
    spotlight.frame = &frame;

    Object& bubble = kit::Panel(*look.root, "Bubble", Center(920, 230));
    look.lbl_msg = kit::Label(bubble, "lbl_msg", Fill(36, 28), theme::Heading);
    const auto next = kit::Button(bubble, "Btn_Next", Bottom(260, 92).At(0, -110), kit::Hue::Green, "확인");
    next.OnClick("BtnClick_TutoNext", [button = next.object] { button->SetActive(false); });
    look.btnNext = spotlight.next = kit::Hidden(next);
    spotlight.bubble = &bubble;
    look.spotlight = &spotlight;

    // A second press while the gift's results show gives nothing: a double tap gives one gift.
    look.btnGift =
        kit::Hidden(kit::Button(*look.root, "Btn_Gift", Center(420, 120).At(0, -120), kit::Hue::Gold, "무료로 소환하기")
                        .OnClick("TutoGachaSkill",
                                 [&ui] {
                                     if (!ui.MenuShopCtr->GachaSkillCtr->IsActive()) ui.MenuShopCtr->TutoGachaSkill();
                                 })
                        .object);
    // Laid over the locked fast-play button, and looking as that will once it opens.
    look.btnFast = kit::Hidden(kit::SideButton(*look.root, "Btn_Fast", Center(100, 100), "icons/menu/fast", "x1.5")
                                   .OnClick("BtnClick_TutoFastBattle", [&ui] { ui.BtnClick_TutoFastBattle(); })
                                   .object);
    return look;
}

bool SoulEquipped() {
    return std::ranges::any_of(Player().List_Slot_Soul, [](const std::string& id) { return !id.empty(); });
}

bool SecondSkillSlotFilled() {
    return !Player().List_Slot_Skill.at(1).empty();
}

// A skill or soul in its menu that is owned and not equipped yet.
Finder UnequippedCell(Ctr_CopiesMenu& menu) {
    return [&menu]() -> Object* {
        for (Ctr_ItemCopies* row : menu.Rows()) {
            const bool free = row->IsLive() && !row->Obj_Locked->IsActive() && !row->Obj_Equiped->IsActive();
            if (free) return &row->Owner();
        }
        return nullptr;
    };
}

// The first upgrade row is the attack's.
void ScriptUpgrade(Ctr_Tuto& tuto, const Look& look, InGameUiMgr& ui) {
    const Finder attack = ControlNamed("BtnClick", &ui.MenuUpgradeCtr->Owner());
    Script(tuto, look, Tutorial::Upgrade)
        .Press(ControlNamed("OnClickTab_Status"), "강화 탭을 누르세요.", [attack] { return attack() != nullptr; })
        .Press(attack, "강화 버튼을 눌러 공격력을 올려 보세요.\n누르고 있으면 계속 강화됩니다.", "CS_Tuto_001")
        .End();
}

// Equipping goes through the copies menu's info popup and, when asked, its slot popup. The info popup must show what
// the player owns: for anything else its equip button is greyed.
Script& Equip(Script& script, Ctr_CopiesMenu& menu, int slot, std::function<bool()> isEquipped) {
    Ctr_PopSelectCopies& detail = *menu.PopSelectCtr;
    Object* info = &detail.Owner();
    Object* slots = &menu.PopEquipCtr->Owner();
    const auto infoOrDone = [info, &detail, isEquipped] {
        return (info->IsActive() && detail.btn_Equip->interactable) || isEquipped();
    };
    const auto slotsOrDone = [slots, isEquipped] { return slots->IsActive() || isEquipped(); };
    return script.Allow(*info)
        .Allow(*slots)
        .Redraw(menu)
        .Press(UnequippedCell(menu), "눌러서 정보를 확인하세요.", infoOrDone)
        .Press(ControlNamed("BtnClick_Equip", info), "장착하기를 누르세요.", slotsOrDone)
        .Press(ControlNamed(fmt::format("SelectSlot({})", slot), slots), "장착할 슬롯을 고르세요.", isEquipped);
}

void ScriptSoul(Ctr_Tuto& tuto, const Look& look, InGameUiMgr& ui) {
    Object& menu = *ui.Obj_PanMenus.at(InGameUiMgr::SoulTab);
    Script script(tuto, look, Tutorial::Soul);
    script.Press(ControlNamed("OnClickMenuTab(2)"), "정수를 얻었습니다! 몬스터 메뉴를 열어 보세요.",
                 [&menu] { return menu.IsActive() || SoulEquipped(); });
    Equip(script, *ui.MenuMobCtr, 0, SoulEquipped).End();
}

void ScriptSkill(Ctr_Tuto& tuto, const Look& look, InGameUiMgr& ui) {
    Object& menu = *ui.Obj_PanMenus.at(InGameUiMgr::SkillTab);
    Object* results = &ui.MenuShopCtr->GachaSkillCtr->Owner();
    Script script(tuto, look, Tutorial::Skill);
    script.Allow(*results)
        .PressOwn(look.btnGift, "두 번째 스킬 슬롯이 열렸습니다!\n스킬 무료 소환을 선물로 드립니다.",
                  [results] { return results->IsActive(); })
        .PressInPlainSight(ControlNamed("BtnClick_Close", results), "소환한 스킬을 확인하세요.",
                           [results] { return !results->IsActive(); })
        .Press(ControlNamed("OnClickMenuTab(1)"), "스킬 메뉴를 열어 보세요.",
               [&menu] { return menu.IsActive() || SecondSkillSlotFilled(); });
    Equip(script, *ui.MenuSkillCtr, 1, SecondSkillSlotFilled).End();
}

// The framed button challenges the boss at once, as well as the message's own button letting the player upgrade first.
void ScriptBoss(Ctr_Tuto& tuto, const Look& look, InGameUiMgr& ui) {
    Script(tuto, look, Tutorial::Boss)
        .Tell("보스를 이기지 못했습니다.\n마법사를 강화한 뒤 이 버튼으로 다시 도전하세요.",
              LiveObject(ui.Obj_BtnBossStart), [] { return Battle().isLoading; })
        .End();
}

// The dungeon menu finishes this one: its gold dungeon's start button is framed once the menu has it.
void ScriptDungeon(Ctr_Tuto& tuto, const Look& look, InGameUiMgr& ui) {
    Object& menu = *ui.Obj_PanMenus.at(InGameUiMgr::DungeonTab);
    const auto leftTheMenu = [&menu] {
        return !menu.IsActive() || Battle().NowGameMode == InGameMgr::GameMode::DungeonGold;
    };
    Script(tuto, look, Tutorial::Dungeon)
        .Press(ControlNamed("OnClickMenuTab(3)"), "골드 던전이 열렸습니다! 던전 메뉴를 열어 보세요.",
               [&menu] { return menu.IsActive(); })
        .Press(ControlNamed("BtnClick_StartDunGold", &menu), "골드 던전에서 많은 골드를 얻을 수 있습니다.", leftTheMenu)
        .End();
}

void ScriptFastPlay(Ctr_Tuto& tuto, const Look& look, InGameUiMgr& ui) {
    Object* fastButton = ui.Obj_LockFastPlay->Parent();
    Script(tuto, look, Tutorial::FastPlay)
        .PressOwn(
            look.btnFast, "빠른 진행이 열렸습니다!\n이번에는 광고 없이 사용해 보세요.",
            [&ui] { return ui.IsFastPlay(); }, fastButton)
        .End([&tuto, &ui] {
            if (ui.IsFastPlay()) tuto.EndTuto();
        });
}

constexpr float GuideIntroHeight = 130, GuideHintHeight = 150, GuideGap = 14;

// The window around the intro and `hints` hints: the body lies 86 below its top and 44 above its foot.
float GuideWindowHeight(int hints) {
    return 86 + GuideIntroHeight + hints * (GuideGap + GuideHintHeight) + 2 * GuideGap + 44;
}

// The guide's window grows with its hints as they are revealed: which of them come depends on the stage and on chance,
// and a window for all five around two of them would be mostly empty.
class GuideFit : public Component {
public:
    GuideFit(Object& window, const Object& hints) : window_(window), hints_(hints) {}

private:
    void OnFrame() override {
        const auto shown =
            std::ranges::count_if(hints_.Children(), [](const Object* hint) { return hint->IsActive(); });
        window_.place.size.y = GuideWindowHeight(static_cast<int>(shown));
    }

    Object& window_;
    const Object& hints_;
};

}  // namespace

Ctr_Tuto& BuildTutorials(Object& popups, InGameUiMgr& ui) {
    Object& overlay = *kit::Hidden(kit::Group(popups, "Pan_Tuto"));
    auto& tuto = overlay.Add<Ctr_Tuto>();
    const Look look = BuildLook(tuto, ui);
    ScriptUpgrade(tuto, look, ui);
    ScriptSoul(tuto, look, ui);
    ScriptSkill(tuto, look, ui);
    ScriptBoss(tuto, look, ui);
    ScriptDungeon(tuto, look, ui);
    ScriptFastPlay(tuto, look, ui);
    return tuto;
}

void BuildGuide(Object& popups, InGameUiMgr& ui) {
    const auto popup = kit::Popup(popups, "Obj_PanHelp", {940, GuideWindowHeight(5)}, "도움말");
    auto& guide = popup.object->Add<Ctr_PopGuide>();
    guide.btn_Close = popup.OnClose("BtnClick_Close");
    kit::Text(popup.body, "보스가 너무 강하다면 마법사를 강화하고\n스킬과 정수를 모아 다시 도전하세요.",
              TopBand(GuideIntroHeight), theme::Body);
    Object& hints = kit::Column(popup.body, "Hints", Fill(0, GuideIntroHeight + GuideGap, 0, 0), GuideGap);
    popup.object->Add<GuideFit>(*popup.window, hints);
    const auto hint = [&hints](const char* name, const char* icon, std::string_view text) {
        Object& card = kit::Card(hints, name, Wide(GuideHintHeight));
        kit::Icon(card, icon, Left(110, 110).At(22, 0));
        kit::Text(card, text, Fill(160, 10, 24, 10), theme::Body.Left());
        return kit::Hidden(kit::FadeIn(card));
    };
    guide.Obj_PanUpgrade = hint("Obj_PanUpgrade", "icons/menu/upgrade", "강화 메뉴에서 공격력과 체력을 올리세요.");
    guide.Obj_PanDunGold = hint("Obj_PanDunGold", "icons/menu/dungeon", "골드 던전에서 강화에 쓸 골드를 모으세요.");
    guide.Obj_PanSkill = hint("Obj_PanSkill", "icons/menu/skill", "상점에서 스킬을 소환해 장착하세요.");
    guide.Obj_PanSoul = hint("Obj_PanSoul", "icons/menu/monster", "정수를 소환해 함께 싸우게 하세요.");
    guide.Obj_PanBless = hint("Obj_PanBless", "icons/menu/bless", "축복을 받으면 잠시 더 강해집니다.");
    ui.Obj_PanHelp = popup.object;
}
