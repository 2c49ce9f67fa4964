// The looks of the operator build's tools: the language buttons, the group's number and the three trims.
#include "engine/ui/TextInput.h"
#include "operator/tools/Ctr_OperatorTools.h"
#include "scenes/game/OperatorTools.h"
#include "scenes/kit/Kit.h"
#include "screens/system/Ctr_DevPopup.h"

using kit::Hue;

void BuildOperatorTools(Object& column, Ctr_DevPopup& panel) {
    Object& row = kit::Column(column, "Obj_PanBtns", Wide(430), 16);
    auto& tools = row.Add<Ctr_OperatorTools>();
    tools.panel = &panel;
    tools.account = OperatorAccount::Load();

    Object& languages = kit::EvenRow(row, "Languages", Wide(100), 16);
    kit::Button(languages, "Btn_LangEN", Tall(), Hue::Violet, "English").OnClick("BtnClick_LangEN", [&tools] {
        tools.BtnClick_LangEN();
    });
    kit::Button(languages, "Btn_LangKR", Tall(), Hue::Violet, "한국어").OnClick("BtnClick_LangKR", [&tools] {
        tools.BtnClick_LangKR();
    });
    kit::Button(languages, "Btn_LangJP", Tall(), Hue::Violet, "日本語").OnClick("BtnClick_LangJP", [&tools] {
        tools.BtnClick_LangJP();
    });
    tools.ipl_rankGroup = kit::TextField(row, "ipl_rankGroup", Wide(90), "랭킹 그룹 번호", "ipl_rankGroup");
    Object& trims = kit::EvenRow(row, "Trims", Wide(100), 16);
    kit::Button(trims, "Btn_CleanStage", Tall(), Hue::Red, "스테이지 랭킹 정리")
        .OnClick("BtnClick_CleanRank_Stage", [&tools] { tools.BtnClick_CleanRank_Stage(); });
    kit::Button(trims, "Btn_CleanBattle", Tall(), Hue::Red, "전투력 랭킹 정리")
        .OnClick("BtnClick_CleanRank_Battle", [&tools] { tools.BtnClick_CleanRank_Battle(); });
    kit::Button(trims, "Btn_CleanDevilKing", Tall(), Hue::Red, "악마왕 랭킹 정리")
        .OnClick("BtnClick_CleanRank_DevilKing", [&tools] { tools.BtnClick_CleanRank_DevilKing(); });
}
