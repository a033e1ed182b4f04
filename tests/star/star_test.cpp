/*
 * Checks how a star finds its companion and binary, how it is described in a short profile, and
 * how its state is written to and read from a Star chapter. Stars come from support helpers, alone
 * or as a pair, and what they print is caught in strings and compared as text. Some profiles are
 * filled in by hand, with no star behind them, to test printing and judging by themselves. The
 * reading tests build their chapters line by line, so they do not depend on the writing.
 */
#include "star/star.h"

#include "star/star_chapter.h"
#include "star/star_profile.h"
#include "support/stars.h"

namespace quillon {
namespace {

using star_interface = star_fixture;
using testing::HasSubstr;

std::string printed(const star_profile& profile)
{
    std::ostringstream out;
    print_star_profile(profile, out);
    return out.str();
}

// On equal masses the second star counts as the primary, and the binary and both components must
// give the same answer. The choice follows mass: once the first star has gained some, it is the
// primary. The star with the lower id is a separate matter and stays the second one.
TEST_F(star_interface, twins_agree_on_who_is_the_primary)
{
    const star_pair twins(newborn(2), newborn(2), 100);
    // The element type is spelled out because the binary and the components are asked through the
    // same star pointer, whatever pointer types the pair holds.
    for (const star* asker :
         std::initializer_list<star*>{twins.binary, &*twins.first, &*twins.second}) {
        EXPECT_EQ(&asker->get_primary_star(), &*twins.second);
        EXPECT_EQ(&asker->get_secondary_star(), &*twins.first);
    }
    twins.first->add_mass_to_accretor(1);
    EXPECT_EQ(&twins.binary->get_primary_star(), &*twins.first);
    EXPECT_EQ(&twins.binary->get_lower_id_star(), &*twins.second);
    EXPECT_EQ(&twins.first->get_companion(), &*twins.second);
}

TEST(star_navigation, a_single_star_has_no_binary)
{
    const lone_star single(newborn(1));
    EXPECT_FALSE(single->is_component_of_binary());
    EXPECT_FATAL(single->get_binary_node(), "star* get_binary_node: no binary node.");
    EXPECT_FATAL(single->get_companion(), "star* get_companion: no companion.");
}

TEST_F(star_interface, profiles_name_class_type_and_features)
{
    star_profile profile;
    profile.stellar_type = stellar_type::main_sequence;
    profile.spectral_type = spectral_type::G2;
    profile.lum_class = lum_class::V;
    profile.feature.set(special_feature::accreting);
    EXPECT_FALSE(is_special_profile(profile));
    profile.feature.set(special_feature::blue_straggler);
    // G2, V and ms are run together, then each feature adds a dash and its short name. The order
    // of the features is the printer's: accreting was set first but comes last.
    EXPECT_EQ(printed(profile), "G2Vms-Bs-accr");
    EXPECT_TRUE(is_special_profile(profile));
    EXPECT_EQ(main_special_feature_name(profile.feature), "blue_straggler");

    // The Sun is 1 Rsun wide, and its lobe at a = 1.5 Rsun is not.
    const star_pair close(newborn(1), star_with(stellar_type::carbon_dwarf, 0.6, 0), 1.5);
    // The dot leaves the digit of the spectral type open. MatchesRegex has to match the whole
    // text, so a feature printed besides Rlof would fail here.
    EXPECT_THAT(printed(make_star_profile(*close.first)), testing::MatchesRegex("G.Vms-Rlof"));
    // A white dwarf is printed by its type alone, without a spectral type or luminosity class.
    EXPECT_EQ(printed(make_star_profile(*close.second)), "wd");

    std::ostringstream out;
    // The root is the binary node and has no star of its own, so the tree opens with a notice.
    // Only the start and the end are compared, which leaves the node names between them open. The
    // components are indented below the root.
    print_star_tree(*close.root->get_starbase(), out);
    EXPECT_THAT(out.str(), testing::StartsWith("No star attached to starbase of: "));
    EXPECT_THAT(out.str(), testing::EndsWith("-Rlof\n    wd\n"));
}

TEST_F(star_interface, profiles_take_every_feature_of_the_star)
{
    const lone_star lit(newborn(1));
    for (const special_feature feature :
         {special_feature::emission, special_feature::disintegrated}) {
        lit->set_special_feature(feature, true);
        EXPECT_TRUE(make_star_profile(*lit).feature.has(feature)) << special_feature_name(feature);
    }
    // The features add up over the loop, so both are set by now and both must be printed.
    EXPECT_THAT(printed(make_star_profile(*lit)), testing::EndsWith("ms-e-dsntgr"));
}

// Accretion counts for a helium star but not for a main sequence star, so the type matters as well
// as the feature. Disintegration outweighs the others: emission alone is remarkable, emission with
// disintegrated is not.
TEST(star_profile, stands_out_by_any_remarkable_feature_unless_disintegrated)
{
    using enum special_feature;
    const struct {
        stellar_type type;
        std::vector<special_feature> features;
        bool special;
    } cases[] = {
        {stellar_type::main_sequence, {emission}, true},
        {stellar_type::main_sequence, {merger}, true},
        {stellar_type::main_sequence, {blue_straggler}, true},
        {stellar_type::main_sequence, {barium}, true},
        {stellar_type::main_sequence, {accreting}, false},
        {stellar_type::helium_star, {accreting}, true},
        {stellar_type::main_sequence, {emission, disintegrated}, false},
        {stellar_type::main_sequence, {runaway, roche_lobe_filling}, false},
    };
    for (const auto& c : cases) {
        star_profile profile;
        profile.stellar_type = c.type;
        for (const special_feature feature : c.features) profile.feature.set(feature);
        EXPECT_EQ(is_special_profile(profile), c.special)
            << stellar_type_name(c.type) << ' ' << special_feature_name(c.features.front());
    }
}

std::string chapter_of(const star& subject, output_mode mode = output_mode::full)
{
    std::ostringstream out;
    subject.write_star_story(out, mode);
    return out.str();
}

/// The keys of a written Star chapter, each with what stands before its value.
std::vector<std::string> chapter_keys(const star& subject, output_mode mode = output_mode::full)
{
    std::vector<std::string> keys;
    // A line with a value is cut two characters past its equals sign, which keeps the two blanks
    // that the chapter puts there. With fewer blanks the value itself would show in the key and
    // fail the comparison. Lines without an equals sign, such as "(Star", are kept whole.
    for (const std::string& line : lines_of(chapter_of(subject, mode)))
        keys.push_back(
            line.substr(0, line.find('=') == std::string::npos ? line.size() : line.find('=') + 3));
    return keys;
}

// The white dwarf shows the lines written for a plain star. The pulsar has a feature and an age
// set by hand, and its chapter gains Class, T_rel, P_rot and B_fld, each at its own place among
// the others. Brief mode leaves just the opening and closing lines.
TEST_F(star_interface, a_single_star_writes_its_chapter_in_a_fixed_order)
{
    using testing::ElementsAre;
    const lone_star dwarf(star_with(stellar_type::carbon_dwarf, 0.6, 0));
    EXPECT_THAT(chapter_keys(*dwarf),
                ElementsAre("(Star", "  Type   =  ", "  T_cur  =  ", "  M_rel  =  ", "  M_env  =  ",
                            "  M_core =  ", "  T_eff  =  ", "  L_eff  =  ", ")Star"));
    EXPECT_THAT(chapter_keys(*dwarf, output_mode::brief), ElementsAre("(Star", ")Star"));

    const lone_star pulsar(star_with(stellar_type::neutron_star, 1.4, 0));
    pulsar->set_t_rel(5);
    pulsar->set_special_feature(special_feature::accreting, true);
    EXPECT_THAT(
        chapter_keys(*pulsar),
        ElementsAre("(Star", "  Type   =  ", "  Class   =  ", "  T_cur  =  ", "  T_rel  =  ",
                    "  M_rel  =  ", "  M_env  =  ", "  M_core =  ", "  T_eff  =  ", "  L_eff  =  ",
                    "  P_rot  =  ", "  B_fld  =  ", ")Star"));
    EXPECT_THAT(chapter_of(*pulsar),
                HasSubstr("  Type   =  neutron_star\n  Class   =  accreting\n"));
}

TEST(star_chapter, missing_keys_keep_their_defaults)
{
    story chapter = create_chapter("Star");
    append_line(&chapter, "  Type   =  sub_giant");
    append_line(&chapter, "  M_COcore = 0.25");
    append_line(&chapter, "a remark");
    // A key inside a nested chapter is read as well, and one blank on each side of the equals sign
    // is enough.
    append_line(add_daughter_story(&chapter, create_chapter("Inner")), "T_cur = 12.5");

    // The second argument holds the defaults. No M_rel is given, so 3 stays. No T_rel is given
    // either, but T_cur is, and the age then takes the current time: 12.5 replaces the default of
    // 7.
    const star_chapter_values values = extract_story_chapter(chapter, {.t_rel = 7, .m_rel = 3});
    EXPECT_EQ(values.type, stellar_type::sub_giant);
    EXPECT_EQ(values.m_cocore, 0.25);
    EXPECT_EQ(values.m_rel, 3);
    EXPECT_EQ(values.t_rel, 12.5);
    EXPECT_FATAL(extract_story_chapter(story("a line")), "extract_story_chapter: not a story");
}

TEST(star_chapter, an_age_that_is_not_positive_becomes_the_current_time)
{
    // The first pair is spelled out to give the list its element type; the braces after it could
    // not do so alone. An age of 0.5 is positive and is kept as read.
    for (const auto& [age, expected] : {std::pair{"0", 12.5}, {"-3", 12.5}, {"0.5", 0.5}}) {
        story chapter = create_chapter("Star");
        append_line(&chapter, "  T_cur  =  12.5");
        append_line(&chapter, std::string("  T_rel  =  ") + age);
        EXPECT_EQ(extract_story_chapter(chapter).t_rel, expected) << "T_rel = " << age;
    }
}

TEST(star_chapter, an_empty_chapter_holds_no_star_and_nothing_else)
{
    const star_chapter_values values = extract_story_chapter(create_chapter("Star"));
    EXPECT_EQ(values.type, stellar_type::not_a_star);
    for (const real value :
         {values.t_cur, values.t_rel, values.m_rel, values.m_env, values.m_core, values.m_cocore,
          values.t_eff, values.l_eff, values.p_rot, values.b_fld})
        EXPECT_EQ(value, 0);
}

}  // namespace
}  // namespace quillon
