#pragma once

#include <iostream>

#include "node/snapshot.h"
#include "std/program_frame.h"

namespace quillon {

/// The frame of a program that reads snapshots from standard input or writes them to standard output.
class program : public program_frame {
public:
    program(int argc, char** argv, std::string_view option_string = "",
            frame_style chosen_style = {}, std::string_view source = __builtin_FILE())
        : program_frame(argc, argv, option_string, chosen_style, source)
    {
    }

    /// Adds the comment, if one was given, and the history line to the node's Log.
    void annotate(node& root) const;

    /// The next snapshot, for a program that cannot do without one.
    template <class Node>
    tree<Node> require_snapshot() const
    {
        tree<Node> root = get_particle_tree<Node>(std::cin);
        if (!root) refuse_empty_input();
        return root;
    }

    /// Writes a program's only snapshot and gives the status for main to return.
    [[nodiscard]] int finish_with(node& root) const;

    /// Hands every snapshot to `work`, and gives the status for main to return.
    template <class Node, class Work>
    [[nodiscard]] int for_each_snapshot(Work work) const
    {
        while (const tree<Node> root = get_particle_tree<Node>(std::cin)) work(*root);
        return finish();
    }

    /// The same, annotating each snapshot before the work and writing it afterwards.
    template <class Node, class Work>
    [[nodiscard]] int filter(Work work) const
    {
        return for_each_snapshot<Node>([&](Node& root) {
            annotate(root);
            work(root);
            put_particle_tree(std::cout, root);
        });
    }

    /// As filter, for exactly one snapshot: the first.
    template <class Node, class Work>
    [[nodiscard]] int filter_first(Work work) const
    {
        const tree<Node> root = require_snapshot<Node>();
        annotate(*root);
        work(*root);
        return finish_with(*root);
    }

private:
    [[noreturn]] void refuse_empty_input() const;
};

/// Seeds the random generator, from the clock for 0, and notes the seed used in the root's Log.
int seed_and_record(node& root, int seed);

}  // namespace quillon
