// A ranking board, whose entries other players wrote: the same text is read as the cloud's answer to a board query
// and as the cache file that keeps a board on the device. What is read must write back to the same, and every name
// must come out as a label can show it.

#include <algorithm>

#include "Harness.h"
#include "engine/ui/text/RichText.h"
#include "screens/progression/RankBoard.h"

namespace {

bool SameEntries(const std::vector<AppDefines::RankInfo>& a, const std::vector<AppDefines::RankInfo>& b) {
    return std::ranges::equal(
        a, b, [](const auto& x, const auto& y) { return x.uid == y.uid && x.nick == y.nick && x.val == y.val; });
}

void ExpectShowable(const std::string& nick) {
    for (const int letters : {0, 2, 8, 12}) {
        const std::string shown = RankBoard::ShownNick(nick, letters);
        fuzzing::Expect(std::ranges::none_of(shown, [](char byte) { return byte >= 0 && byte < ' '; }),
                        "a shown name keeps a control character");
        fuzzing::Expect(CharacterCount(shown) <= std::max(letters, 2), "a shown name is longer than asked");
    }
}

void ReadAnswer(std::string_view answer) {
    const std::vector<AppDefines::RankInfo> entries = RankBoard::ReadBoard(answer);
    fuzzing::Expect(entries.size() <= RankBoard::Shown, "a board is longer than it is shown");
    fuzzing::Expect(std::ranges::is_sorted(entries, std::ranges::greater(), &AppDefines::RankInfo::val),
                    "a board is not best first");
    for (const auto& entry : entries) ExpectShowable(entry.nick);
    fuzzing::Expect(SameEntries(RankBoard::ReadBoard(RankBoard::BoardJson(entries)), entries),
                    "a board written back reads otherwise");
}

void ReadCache(std::string_view file) {
    const auto list = fields::FromJson<RankBoard::RankInfoList>(file);
    if (!list) return;
    for (const auto& entry : list->infos) ExpectShowable(entry.nick);
    const auto again = fields::FromJson<RankBoard::RankInfoList>(fields::ToJson(*list));
    fuzzing::Expect(again && SameEntries(again->infos, list->infos), "a cache file written back reads otherwise");
}

}  // namespace

FUZZ_TARGET(ReadRankBoard) {
    ReadAnswer(input);
    ReadCache(input);
}
