#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "node/hydrobase.h"
#include "node/snapshot_lines.h"
#include "node/starbase.h"
#include "node/tree_walk.h"
#include "std/help.h"
#include "std/story.h"

namespace quillon {

/// A particle in the tree of a snapshot. The root stands for the whole system, its daughters are the
/// top-level particles, and a particle with daughters is a bound group, such as a binary.
///
/// A node owns its chapters and attachments, but not its daughters: a `tree` handle owns them all.
/// All nodes of one tree are of one class.
class node {
public:
    /// Without `keep_chapters` the node has no Log and Dynamics chapters, and their lines are dropped.
    explicit node(hydro_factory make_hydro = create_hydrobase,
                  star_factory make_star = create_starbase, bool keep_chapters = true);
    node(const node&) = delete;
    node& operator=(const node&) = delete;
    virtual ~node();

    /// Negative for none.
    int get_index() const { return index; }
    void set_index(int new_index) { index = new_index; }

    /// Empty for none.
    const std::string& get_name() const { return name; }
    void set_name(std::string_view new_name) { name = new_name; }

    real get_mass() const { return mass; }
    void set_mass(real new_mass) { mass = new_mass; }
    void add_mass(real extra) { mass += extra; }
    void multiply_mass(real factor) { mass *= factor; }

    // Daughters form a doubly linked list, oldest first. Edit it with tree_edit.h.
    node* get_parent() const { return parent; }
    node* get_first_daughter() const { return first_daughter; }
    node* get_prev_sister() const { return prev_sister; }
    node* get_next_sister() const { return next_sister; }
    void set_parent(node* n) { parent = n; }
    void set_first_daughter(node* n) { first_daughter = n; }
    void set_prev_sister(node* n) { prev_sister = n; }
    void set_next_sister(node* n) { next_sister = n; }

    /// The other daughter of the parent; null, with a report, unless there is exactly one.
    node* get_binary_sister() const;

    /// The node itself if it is a top-level node; null for the root.
    node* top_level_ancestor();

    /// The root of the tree last read, or last found by find_root; null once it is destroyed.
    static node* get_root() { return class_root; }
    static void set_root(node* n) { class_root = n; }

    bool is_alive() const { return validity_marker == alive; }
    void set_validity_marker(int marker) { validity_marker = marker; }

    bool has_daughters() const { return first_daughter != nullptr; }
    bool is_root_node() const { return parent == nullptr; }
    bool is_detached() const { return is_root_node() && !has_daughters(); }
    bool is_leaf_in_tree() const { return !is_root_node() && !has_daughters(); }
    bool is_top_node() const { return parent && parent->is_root_node(); }
    bool is_top_leaf() const { return is_top_node() && !has_daughters(); }
    /// True for the root too.
    bool is_below_top() const { return !is_top_node(); }
    bool is_leaf_below_top() const { return is_below_top() && !has_daughters(); }

    /// History and comments; null if the node keeps no chapters.
    story* get_log_chapter() { return log_chapter ? &*log_chapter : nullptr; }
    const story* get_log_chapter() const { return log_chapter ? &*log_chapter : nullptr; }
    void set_log_chapter(std::optional<story> chapter) { log_chapter = std::move(chapter); }

    /// The Dynamics lines that no class reads; null if the node keeps no chapters.
    story* get_dyn_chapter() { return dyn_chapter ? &*dyn_chapter : nullptr; }
    const story* get_dyn_chapter() const { return dyn_chapter ? &*dyn_chapter : nullptr; }
    void set_dyn_chapter(std::optional<story> chapter) { dyn_chapter = std::move(chapter); }

    void record_comment(std::string_view text);
    void record_history(argument_list arguments);
    void write_log_story(std::ostream& out) const;

    hydrobase* get_hydrobase() const { return hydro_part.get(); }
    void set_hydrobase(std::unique_ptr<hydrobase> part) { hydro_part = std::move(part); }

    starbase* get_starbase() const { return star_part.get(); }
    void set_starbase(std::unique_ptr<starbase> part);

    /// Puts a star in the place of the star attachment, whose Star chapter it takes over. Returns
    /// the old attachment, so that one which replaces itself can choose its moment to go.
    std::unique_ptr<starbase> replace_starbase(std::unique_ptr<starbase> successor);

    /// Drops the name, the chapters and the attachments, and forgets the links.
    virtual void clear_pointers();

    virtual void print_class_parameters(std::ostream& out) const;

    // Each reads up to and including the closing line of its chapter.
    virtual void scan_star_story(std::istream& in, int level);
    virtual void scan_dyn_story(std::istream& in);

    /// Writes the class's own Dynamics lines.
    virtual void write_dyn_story(std::ostream& out, bool alt_time_form, output_mode mode);

    /// Whether every real that write_dyn_story would write is finite.
    virtual bool has_finite_state() const;

protected:
    /// Takes the value of a Dynamics line that the class knows, or returns false to have it kept.
    virtual bool read_dyn_line(const keyword_line& line);

private:
    static constexpr int alive = 123456789;
    static inline node* class_root = nullptr;

    int validity_marker = alive;
    int index = -1;
    real mass = 1;
    node* parent = nullptr;
    node* first_daughter = nullptr;
    node* prev_sister = nullptr;
    node* next_sister = nullptr;
    std::unique_ptr<hydrobase> hydro_part;
    std::unique_ptr<starbase> star_part;
    std::string name;
    std::optional<story> log_chapter;
    std::optional<story> dyn_chapter;
};

/// The base for a node class, `class dyn : public node_class<dyn, node>`: its links have its type.
template <class Self, class Base>
class node_class : public Base {
public:
    using Base::Base;

    Self* get_parent() const { return static_cast<Self*>(node::get_parent()); }
    Self* get_first_daughter() const { return static_cast<Self*>(node::get_first_daughter()); }
    Self* get_prev_sister() const { return static_cast<Self*>(node::get_prev_sister()); }
    Self* get_next_sister() const { return static_cast<Self*>(node::get_next_sister()); }
    Self* get_binary_sister() const { return static_cast<Self*>(node::get_binary_sister()); }
    Self* top_level_ancestor() { return static_cast<Self*>(node::top_level_ancestor()); }
};

/// Destroys every descendant, deepest first, and with `also_self` the node, which by then must be
/// out of any larger tree. No destructor finds a link to a node that is already gone.
void delete_tree(node* top, bool also_self = true);

struct tree_deleter {
    void operator()(node* top) const { delete_tree(top); }
};

/// Owns a node and all its descendants.
template <class Node>
using tree = std::unique_ptr<Node, tree_deleter>;

/// A new node on its own; by default with both chapters and both attachments.
template <class Node>
tree<Node> make_node(hydro_factory make_hydro = create_hydrobase,
                     star_factory make_star = create_starbase, bool keep_chapters = true)
{
    return tree<Node>(new Node(make_hydro, make_star, keep_chapters));
}

/// Hands a tree over to a handle of the class that its nodes have.
template <class Node>
tree<Node> tree_cast(tree<node> top)
{
    return tree<Node>(static_cast<Node*>(top.release()));
}

using node_factory = tree<node> (*)(hydro_factory, star_factory, bool keep_chapters);

/// The node_factory of a class.
template <class Node>
tree<node> create(hydro_factory make_hydro, star_factory make_star, bool keep_chapters)
{
    return make_node<Node>(make_hydro, make_star, keep_chapters);
}

inline constexpr node_factory create_node = create<node>;

/// How to make the nodes of a tree.
struct node_recipe {
    node_factory make_node = create_node;
    hydro_factory make_hydro = create_hydrobase;
    star_factory make_star = create_starbase;
    bool keep_chapters = true;

    tree<node> make() const { return make_node(make_hydro, make_star, keep_chapters); }
};

/// As fatal_error, but destroys the tree first.
[[noreturn]] void fatal_error_with_node(std::string_view message, tree<node> top);

}  // namespace quillon
