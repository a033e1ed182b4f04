#include "node/dyn/hdyn/hdyn.h"

#include <iostream>

#include "node/labels.h"
#include "std/errors.h"

namespace quillon {

void hdyn::set_n_perturbers(int n)
{
    if (is_leaf_in_tree()) print_warning("setting n_perturbers for leaf " + format_label(*this));
    n_perturbers = n;
}

void hdyn::new_perturber_list()
{
    remove_perturber_list();
    perturber_list.resize(max_perturbers);
}

void hdyn::remove_perturber_list()
{
    perturber_list = std::vector<hdyn*>();
    n_perturbers = 0;
    valid_perturbers = false;
}

void hdyn::forget(const hdyn& other)
{
    for (hdyn** const reference : {&nn, &coll, &aux_neighbour})
        if (*reference == &other) *reference = nullptr;
    for (hdyn*& perturber : perturber_list)
        if (perturber == &other) perturber = nullptr;
}

void hdyn::clear_pointers()
{
    nn = coll = nullptr;
    remove_perturber_list();
    _dyn_::clear_pointers();
}

void hdyn::print_class_parameters(std::ostream& out) const
{
    _dyn_::print_class_parameters(out);
    shared.parameters.print(out);
}

hdyn* find_perturber_node(const hdyn& n)
{
    for (hdyn* up = n.get_parent(); up && !up->is_root_node(); up = up->get_parent())
        if (up->get_valid_perturbers()) return up;
    return nullptr;
}

}  // namespace quillon
