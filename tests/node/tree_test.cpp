/*
 * Walks, searches, edits and labels a small tree of numbered nodes. Each test starts from a fresh
 * fixture tree, and most results are compared as strings of labels in walking order. After an
 * edit, shape() first checks the parent and sister links of every node still reachable from the
 * root, then prints the tree, so a wrong link shows up even where the printed form looks right.
 */
#include "node/labels.h"
#include "node/tree_edit.h"
#include "node/tree_print.h"
#include "node/tree_search.h"
#include "support/reports.h"

namespace quillon {
namespace {

using testing::HasSubstr;

/// Starts as a root with the daughters 1, 9 and 3, where 9 is the pair of 4 and 2.
class small_tree : public testing::Test {
protected:
    // The member root is built before this body runs, with daughters 1, 2 and 3. Node 9 then takes
    // the place of 2 and gets 4 and 2 as its daughters, in that order.
    small_tree() { pair_with_new_parent(numbered(4), &at(2), numbered(9)); }

    // Gives up the owning pointer, since the tree edits link nodes by plain pointers.
    static node* numbered(int index)
    {
        node* const n = make_node<node>().release();
        n->set_index(index);
        return n;
    }

    // The index must be in the tree, as the result of the search is dereferenced at once.
    node& at(int index) { return *find_node_by_index(index, *root); }

    /// The tree in parentheses, once every link has been checked against its counterpart.
    std::string shape()
    {
        for (node& n : subtree(*root)) {
            const node* elder = nullptr;
            for (node& daughter : daughters(n)) {
                EXPECT_EQ(daughter.get_parent(), &n);
                // The exchange hands back the sister before and stores this one for the next turn;
                // the first daughter must have none.
                EXPECT_EQ(daughter.get_prev_sister(), std::exchange(elder, &daughter));
            }
        }
        std::ostringstream out;
        print_tree_parenthesized(*root, out);
        return out.str();
    }

    tree<node> root = build_flat_tree<node>(3);
};

std::string labels_of(const auto& range)
{
    std::string labels;
    for (const node& n : range) labels += format_label(n);
    return labels;
}

TEST_F(small_tree, walks_stay_within_their_subtree)
{
    EXPECT_EQ(labels_of(subtree(*root)), "?19423");
    EXPECT_EQ(labels_of(leaves(*root)), "1423");
    EXPECT_EQ(labels_of(daughters(*root)), "193");
    EXPECT_EQ(labels_of(descendants(at(9))), "42");
    EXPECT_EQ(labels_of(leaves(at(1))), "1");
    // Node 2 is the last below 9, so the walk leaves that subtree at the next sister of 9.
    EXPECT_EQ(next_node_or_sister(at(2), at(9)), &at(3));
}

TEST_F(small_tree, finds_relatives)
{
    EXPECT_EQ(nearest_common_ancestor(at(4), at(3)), root.get());
    EXPECT_EQ(nearest_common_ancestor(at(4), at(2)), &at(9));
    EXPECT_EQ(node_depth(*root), 0);
    EXPECT_EQ(node_depth(at(9)), 1);
    EXPECT_EQ(node_depth(at(4)), 2);
    EXPECT_EQ(at(2).top_level_ancestor(), &at(9));
    EXPECT_TRUE(top_level_subtree_contains_label(at(4), "2"));
    EXPECT_FALSE(top_level_subtree_contains_index(at(4), 3));
    EXPECT_EQ(at(2).get_binary_sister(), &at(4));

    const captured_errors errors;
    // Each of the three has two sisters, which makes three warnings of one kind; the root adds one
    // of the other.
    for (const int one_of_three : {1, 9, 3}) EXPECT_FALSE(at(one_of_three).get_binary_sister());
    EXPECT_FALSE(root->get_binary_sister());
    const std::vector<std::string> lines = lines_of(errors.text());
    EXPECT_EQ(std::ranges::count(lines, "warning: get_binary_sister: too many sisters!"), 3);
    EXPECT_EQ(std::ranges::count(lines, "warning: get_binary_sister: no sisters!"), 1);
}

TEST_F(small_tree, edits_keep_the_links_consistent)
{
    EXPECT_EQ(shape(), "(?(1)(9(4)(2))(3))");
    EXPECT_FATAL(remove_node_with_one_daughter(&at(9)), "daughters of n is larger than 1");
    EXPECT_FATAL(extend_tree(root.get(), numbered(5)), "old_n is root, cannot insert");

    // Taken before any edit, because at() no longer finds a node once it is cut off. These handles
    // own the nodes that the edits remove.
    const tree<node> pair(&at(9)), member(&at(4)), first(&at(1));
    // Taking 4 out of its pair dissolves the pair: 9 goes as well and 2 moves up into its place.
    detach_node_from_binary_tree(member.get());
    detach_node_from_general_tree(first.get());
    daughter_appender(*root).append(tree<node>(numbered(7)));
    EXPECT_EQ(shape(), "(?(2)(3)(7))");

    // With false the root itself stays and only what hangs below it is deleted.
    delete_tree(root.get(), false);
    EXPECT_EQ(shape(), "(?)");
}

TEST_F(small_tree, labels_tell_of_pairs_and_mergers)
{
    node &pair = at(9), &elder = at(4), &younger = at(2);
    assign_pair_labels(pair);
    EXPECT_EQ(pair.get_name(), "(4,2)");

    // Makes the second daughter the heavier one, so the merged label must follow mass and not
    // position.
    younger.set_mass(2);
    const char* const cases[][3] = {
        {"3", "5", "3+5"}, {"3+5", "8", "3<+2>"}, {"3<+2>", "6+7", "3<+4>"}};
    // From the second row on, names are folded into a count of absorbed stars: 3+5 with 8 has
    // absorbed two, and adding 6+7 brings it to four.
    for (const auto& [heavier, lighter, merged] : cases) {
        younger.set_name(heavier);
        elder.set_name(lighter);
        assign_merged_label(pair);
        EXPECT_EQ(pair.get_name(), merged);
    }
    pair.set_validity_marker(-1);
    EXPECT_EQ(format_label(pair), "(invalid)");
}

}  // namespace
}  // namespace quillon
