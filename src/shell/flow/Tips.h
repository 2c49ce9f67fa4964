// The tips shown while the game gets ready: on the loading scene and on the resume screen, in this order.
#pragma once

#include <array>

inline constexpr std::array Strs_Tip_Kor = {
    "[마법사]에서 능력을 업그레이드 하세요.",
    "[스킬]에서 마법사 스킬을 업그레이드 하세요.",
    "[몬스터]에서 정수를 장착하면 마법사를 도와 적들을 공격합니다.",
    "[던전]에 도전하면 마석과 더많은 골드를 얻을수 있어요.",
    "[상점]에서 스킬과 정수를 소환하여 마법사를 더욱 강하게 만드세요.",
    "클라우드 저장으로 데이터를 보호하세요.(설정>클라우드 저장)",
    "<미션>을 완료하여 많은 보상을 획득 하세요.",
    "<특성>을 통해 마법사의 능력을 더 강화할 수 있습니다.",
};
inline constexpr int TipCount = Strs_Tip_Kor.size();
