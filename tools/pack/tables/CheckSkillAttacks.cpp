// An attack skill is fired with the attack at the place of its idx among the mage's attacks, so the two lists must
// agree, and a row's flags must fit the attack that it fires.
#include "pack/Pack.h"
#include "pack/tables/Design.h"

void CheckSkillAttacks(const Design& design, const std::filesystem::path& contentDir) {
    using Skill = TableData_Skill;
    const Table<Skill>& skills = design.skills;
    const std::filesystem::path mageFile = contentDir / "characters/mage.json";
    const Json mage = ReadJsonSource(mageFile);
    const Json::Array& attacks = mage["attacks"].Items();
    const std::string list = fmt::format("the attacks of {}", mageFile.string());

    for (size_t at = 0; at < attacks.size(); ++at) {
        const std::string& id = attacks[at].String();
        // Else the row's idx is blamed, which names one of the two places.
        for (size_t earlier = 0; earlier < at; ++earlier) {
            if (attacks[earlier].String() == id)
                throw TableError(fmt::format("{} is twice in {}, as attacks {} and {}: each attack skill is there once",
                                             id, list, earlier, at));
        }
        const Skill* row = skills.Find(&Skill::_id, id);
        skills.Require(
            row, fmt::format("has no row for {}, which is attack {} of {} ({} in all)", id, at, list, attacks.size()));
        skills.Require(*row, row->idx == static_cast<int>(at),
                       fmt::format("{} is attack {} of {}, so its idx must be {}", id, at, list, at));
    }
    for (const Skill& skill : skills) {
        if (skill.idx >= kFirstBuffIdx) continue;
        skills.Require(skill, skill.idx < std::ssize(attacks),
                       fmt::format("{} is not in {}, which hold {} (idx 0 to {}): its idx must name its place there",
                                   skill._id, list, attacks.size(), attacks.size() - 1));
        const bool area = ReadJsonSource(contentDir / "attacks" / (skill._id + ".json")).Has("area");
        skills.Require(skill, !skill.targeted || !area,
                       fmt::format("targeted, but attacks/{}.json has an area: the battle adds the staffs' bonus only "
                                   "to single-target attacks",
                                   skill._id));
        skills.Require(
            skill, !skill.area || area,
            fmt::format("area, but attacks/{}.json has no area: the orb's cut is for area attacks", skill._id));
    }
}
