/*
 * Checks how text records become binary histories, how a record's state is spelled, how a time
 * picks a record and how like histories are counted together. The reader tests feed a string
 * through histories_in, which reads until no history is left; the others build histories in
 * memory. A malformed line must be fatal, while an unfinished last record is dropped with a
 * message.
 */
#include <algorithm>

#include "star/history/history_reader.h"
#include "star/history/scenarios.h"
#include "std/random.h"
#include "support/reports.h"

namespace quillon {
namespace {

using testing::HasSubstr;

const std::string good_line = "4 0 10 0 1a 3 2 1 1b 3 1 1\n";

std::vector<binary_history> histories_in(const std::string& text)
{
    std::istringstream in(text);
    history_reader reader(in);
    std::vector<binary_history> histories;
    while (const binary_history* history = reader.read_history()) histories.push_back(*history);
    return histories;
}

TEST(history_reader, derives_the_state_from_orbit_and_margins)
{
    // The last number of each star is its margin. At zero or below, the bracket on that star's
    // side turns square, as for the -0.5 of 1a, but in the orbit of 1e5 margins of -1 leave both
    // round.
    const std::pair<const char*, const char*> cases[] = {
        {"10 0 1a 5 2 1 1b 3 1 1", "(hg,ms);"},    {"10 0 1a 5 2 -0.5 1b 3 1 3", "[hg,ms);"},
        {"10 0 1a 5 2 3 1b 3 1 -0.5", "(hg,ms];"}, {"10 0 1a 5 2 0 1b 3 1 0", "[hg,ms];"},
        {"1e5 0 1a 5 2 -1 1b 3 1 -1", "(hg,ms);"}, {"0 1 1a 18 2 0 1b 3 1 0", ")ns,ms(;"},
        {"0 0 1a 5 2 1 1b 3 0 0", "{hg};"},        {"0 0 1a 5 0 0 1b 3 3 1", "{ms};"},
    };
    for (const auto& [fields, token] : cases) {
        std::ostringstream out;
        histories_in(concat("1 0 ", fields, '\n')).at(0).front().put_state(out);
        EXPECT_EQ(out.str(), token) << fields;
    }
}

TEST(history_reader, splits_at_each_change_of_number_and_keeps_long_labels)
{
    const std::string label(100'000, 'x');
    // Two records of 4, one of 5 and one more of 4 make three histories: the blank line splits
    // nothing, and a number that comes back starts a new history.
    const auto histories = histories_in(good_line + "\n" + good_line + "5 0 10 0 " + label +
                                        " 3 2 1 1b 3 1 1\r\n" + good_line);
    ASSERT_EQ(histories.size(), 3U);
    EXPECT_EQ(histories[0].size(), 2U);
    EXPECT_EQ(histories[1].front().star1.id, label);
}

TEST(history_reader, names_the_malformed_line)
{
    // The blank line counts, so the bad line is the third. The row with 3.5 is one field short, so
    // a reader that stopped at the dot could take the rest for the next field.
    for (const char* bad : {"4 0 10 0 1a 3 2 1 1b 3 1", "4 0 10 0 1a 3 2 1 1b 3 1 1 7",
                            "4 0 nan 0 1a 3 2 1 1b 3 1 1", "4 0 10 0 1a 22 2 1 1b 3 1 1",
                            "4 0 10 0 1a 3.5 1 1b 3 1 1", "9999999999 0 10 0 1a 3 2 1 1b 3 1 1"})
        EXPECT_FATAL(histories_in(concat(good_line, '\n', bad, '\n', good_line)), "line 3 ") << bad;
    EXPECT_FATAL(histories_in(good_line + "4 0 10 x\n"), "line 2 ");
}

TEST(history_reader, drops_a_last_record_cut_at_any_place)
{
    // Even the whole text is dropped: without a newline, -1.25 could be the start of a longer
    // number.
    const std::string last = "4 5e+01 10 0 1a 3 2 1 1b 3 1 -1.25";
    for (std::size_t size = 1; size <= last.size(); ++size) {
        const captured_errors errors;
        EXPECT_EQ(histories_in(good_line + last.substr(0, size)).at(0).size(), 1U);
        EXPECT_THAT(errors.text(), HasSubstr("unfinished last record, on line 2"));
    }
    const captured_errors errors;
    EXPECT_EQ(histories_in(good_line + "4 50 10\n\n").at(0).size(), 1U);
}

TEST(binary_history, the_latest_record_at_a_time_is_valid)
{
    const binary_history history{{.time = 1}, {.time = 5}, {.time = 5}, {.time = 9}, {.time = 9}};
    EXPECT_EQ(Duet_hist_at_time(history, 1), &history[0]);
    EXPECT_EQ(Duet_hist_at_time(history, 5), &history[2]);
    EXPECT_EQ(Duet_hist_at_time(history, 9), &history[4]);
    EXPECT_EQ(Duet_hist_at_time(history, 9.1), nullptr);
    EXPECT_FATAL(Duet_hist_at_time(history, 0), "time not found");
}

TEST(scenario_list, agrees_with_comparing_every_pair)
{
    scenario_list list;
    std::vector<scenario> expected;
    for (int k = 0; k < 500; ++k) {
        binary_history history(static_cast<int>(random_between(k < 100 ? 5 : 1, 9)));
        for (Duet_hist& record : history)
            record.star1.type = stellar_type{static_cast<int>(random_between(3, 6))};
        list.add(history);

        const auto same = std::ranges::find_if(expected, [&](const scenario& known) {
            const binary_history& other = known.representative;
            // Histories are alike if their last records are equal and the shorter one is the start
            // of the longer: A B A goes with A B A C A. A history may fit several known scenarios,
            // so the first match counts and the order of arrival matters.
            const auto ends = std::ranges::mismatch(history, other);
            return history.back() == other.back() &&
                   (ends.in1 == history.end() || ends.in2 == other.end());
        });
        if (same == expected.end())
            expected.push_back({history, 1});
        else
            ++same->count;
    }
    ASSERT_EQ(list.scenarios().size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(list.scenarios()[k].count, expected[k].count) << k;
}

}  // namespace
}  // namespace quillon
