#pragma once

#include "star/star.h"

namespace quillon {

/// One of the two stars of a binary, held by its node. It stays valid when the star changes its
/// type or becomes the lighter one.
class component {
public:
    explicit component(const node& its_node) : holder(&its_node) {}
    explicit component(const star& member) : holder(member.get_node()) {}

    star& operator*() const { return star_of(*holder); }
    star* operator->() const { return &star_of(*holder); }

    real mass() const { return star_of(*holder).get_total_mass(); }

    component companion() const
    {
        const node* const younger = holder->get_next_sister();
        return component(younger ? *younger : *holder->get_prev_sister());
    }

private:
    const node* holder;
};

struct component_pair {
    component first;
    component second;
};

}  // namespace quillon
