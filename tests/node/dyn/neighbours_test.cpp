/*
 * Checks the neighbour searches against brute force on point sets full of ties and coincident
 * points, then the densities and core parameters built on them. The two searches differ on
 * coincident points: the nearest-neighbour search accepts distance 0, while the kth-neighbour
 * search passes over it. Densities are stored in each star's dyn chapter, and the core functions
 * read them back from there, so some tests write a density directly instead of computing it.
 */
#include "node/dyn/neighbours.h"

#include "node/dyn/densities.h"
#include "std/quantities.h"
#include "support/particles.h"
#include "support/reports.h"

namespace quillon {
namespace {

vec3 rounded(const vec3& v)
{
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

/// Smooth, flat, and lattices full of ties and piles.
std::vector<std::vector<vec3>> awkward_clouds()
{
    // Cloud 0 is turned inside out, p / |p|^2, which gives it a wide spread. Cloud 1 lies on a
    // line, clouds 2 and 3 sit on a coarse and a very coarse lattice, and clouds 4 and 5 pile 200
    // and 297 of the 300 points on the origin.
    std::vector<std::vector<vec3>> clouds(6);
    for (int i = 0; i < 300; ++i) {
        const vec3 p = random_in_cube();
        clouds[0].push_back(p / square(p));
        clouds[1].push_back({std::round(40 * p.x), 0, 0});
        clouds[2].push_back(rounded(4 * p));
        clouds[3].push_back(rounded(p));
        clouds[4].push_back(i % 3 ? vec3{} : p);
        clouds[5].push_back(i % 100 ? vec3{} : p);
    }
    return clouds;
}

/// Straight insertion of every point, in order.
ranked_neighbour kth_by_insertion(const std::vector<vec3>& points, const vec3& place, int k)
{
    std::vector<neighbour> list(k + 1);
    // A sentinel at distance 0: the distances inserted are above 0, so the shifting loop stops
    // here without a bounds check.
    list[0].distance_sq = 0;
    for (std::size_t c = 0; c < points.size(); ++c) {
        const real s = square(points[c] - place);
        // Distance 0 drops the point itself along with anything in the same place. A point that
        // ties with the kth entry is dropped too, so a full list keeps what it has.
        if (s == 0 || s >= list[k].distance_sq) continue;
        int j = k - 1;
        // The >= moves equal distances outwards, so a later point goes in front of an earlier one.
        // With k = 2 and three points at squared distance 4, the list ends as point 1, point 0,
        // and point 2 is dropped.
        for (; list[j].distance_sq >= s; --j) list[j + 1] = list[j];
        list[j + 1] = {c, s};
    }
    while (list[k].distance_sq == very_large) --k;
    // With fewer than k points at other places, the rank falls to the last filled entry, or to 0
    // if there is none.
    return {list[k], k};
}

TEST(neighbours, the_nearest_are_those_of_a_brute_force_search)
{
    for (const std::vector<vec3>& points : awkward_clouds()) {
        const std::vector<neighbour> found = nearest_neighbours(points);
        for (std::size_t i = 0; i < points.size(); ++i) {
            neighbour best;
            for (std::size_t j = 0; j < points.size(); ++j) {
                const real s = square(points[j] - points[i]);
                // The strict comparison keeps the lowest index among equal distances, and the
                // search must settle ties the same way.
                if (j != i && s < best.distance_sq) best = {j, s};
            }
            ASSERT_EQ(found[i].index, best.index);
            ASSERT_EQ(found[i].distance_sq, best.distance_sq);
        }
    }
    EXPECT_TRUE(nearest_neighbours({}).empty());
    // A lone point has no neighbour and keeps the very large distance.
    EXPECT_EQ(nearest_neighbours(std::vector<vec3>(1))[0].distance_sq, very_large);
}

TEST(neighbours, the_kth_are_those_of_a_brute_force_search_ties_included)
{
    for (const std::vector<vec3>& points : awkward_clouds()) {
        for (const int k : {2, 6, 20}) {
            const std::vector<ranked_neighbour> found = kth_neighbours(points, k);
            for (std::size_t i = 0; i < points.size(); ++i) {
                const ranked_neighbour expected = kth_by_insertion(points, points[i], k);
                ASSERT_EQ(found[i].rank, expected.rank);
                ASSERT_EQ(found[i].index, expected.index);
            }
        }
    }
}

// A search over pairs would need about 2 * 10^10 of them. The last point's nearest is point 0, in
// the same place. For the kth search the pile does not count, which leaves point 7 as the sole
// candidate even though k is 6.
TEST(neighbours, a_huge_pile_is_not_searched_pair_by_pair)
{
    std::vector<vec3> points(200'000);
    points[7] = {1, 0, 0};
    EXPECT_EQ(nearest_neighbours(points).back().index, 0U);
    EXPECT_EQ(kth_neighbours(points, 6).back().index, 7U);
}

TEST(densities, a_uniform_cloud_has_its_mean_density)
{
    const tree<dyn> root = make_node<dyn>();
    for (int i = 0; i < 2000; ++i) add_body(*root, 0.012, random_in_cube());
    compute_density(*root, 6);

    real sum = 0, count = 0;
    for (const dyn& n : daughters(*root)) {
        // Near the faces of the cube the sphere around a star reaches into empty space and lowers
        // its density. At a mean of 250 stars per unit volume, six fill a sphere of radius about
        // 0.18, which fits inside the cube from 0.8 outwards.
        if (length(n.get_pos()) > 0.8) continue;
        sum += getrq(n.get_dyn_chapter(), "density");
        ++count;
    }
    EXPECT_NEAR(sum / count, 2000 * 0.012 / 8, 0.3);
}

TEST(densities, take_the_mass_of_the_kth_neighbour)
{
    const tree<dyn> root = make_node<dyn>();
    dyn& first = add_body(*root, 1);
    const std::vector<const dyn*> all{&first, &add_body(*root, 2, {1, 0, 0}),
                                      &add_body(*root, 5, {0, 2, 0})};
    const auto density = [&] { return getrq(first.get_dyn_chapter(), "density"); };

    const captured_errors errors;
    // Each of the three stars has just two others, so k = 3 is refused for the whole system and no
    // density is written.
    compute_density(*root, 3);
    EXPECT_EQ(errors.text(), "compute_density: k = 3 >= nsys = 2\n");
    EXPECT_EQ(density(), absent_real);

    // Called for one star with a list, the same k is lowered to the 2 neighbours there are, and
    // the level reached is recorded. The second neighbour has mass 5 at distance 2, hence the
    // volume 4 pi / 3 * 8.
    compute_density(first, 3, all);
    EXPECT_EQ(getiq(first.get_dyn_chapter(), "density_k_level"), 2);
    EXPECT_NEAR(density(), 5 / (4 * pi / 3 * 8), 1e-6);

    // The densities are as 5/8 : 5/5^1.5 : 2/5^1.5, so their squares as 125 : 64 : 10.24.
    EXPECT_EQ(compute_core_parameters(*root, 2, false, {}).n_core, 0);
    const core_parameters core = compute_core_parameters(*root, 2, true, {9, 9, 9});
    // The result is the place of the densest star, not the {9, 9, 9} passed in.
    EXPECT_EQ(core.center, vec3{});
    // The squared radius is the mean squared distance weighted by squared density: (64 * 1 + 10.24
    // * 4) / 199.24, about 0.527. The radius is then about 0.73, so the star at distance 1 is
    // outside and the central star alone counts.
    EXPECT_NEAR(square(core.r_core), (64 + 4 * 10.24) / (125 + 64 + 10.24), 1e-5);
    EXPECT_EQ(core.n_core, 1);
    EXPECT_EQ(core.m_core, 1);

    // The core does not depend on where the cluster lies: moved as a whole, about its moved
    // centre, the same stars give the same radius.
    const vec3 shift{3, -4, 12};
    // The densities already stored are kept, since a shift changes no distance between stars.
    for (dyn& n : daughters(*root)) n.set_pos(n.get_pos() + shift);
    const core_parameters moved = core_about(*root, shift);
    EXPECT_NEAR(square(moved.r_core), (64 + 4 * 10.24) / (125 + 64 + 10.24), 1e-5);
    EXPECT_EQ(moved.n_core, 1);
    EXPECT_EQ(moved.m_core, 1);

    // k may reach the number of other stars: the second neighbour of the first star is the
    // heaviest, at distance 2.
    const std::string reported = errors.text();
    compute_density(*root, 2);
    EXPECT_EQ(errors.text(), reported);
    compute_density(*root, 1);
    EXPECT_EQ(errors.text(), reported + "compute_density: k = 1 <= 1\n");
    // The refused call left the level and density from k = 2 untouched.
    EXPECT_EQ(getiq(first.get_dyn_chapter(), "density_k_level"), 2);
    EXPECT_NEAR(density(), 5 / (4 * pi / 3 * 8), 1e-6);
}

TEST(densities, a_core_of_no_extent_holds_no_stars)
{
    // Only the star at the centre has a density: the core's radius is 0, and nothing is in it,
    // not even that star.
    const tree<dyn> root = make_node<dyn>();
    putrq(add_body(*root, 1, {1, 2, 3}).get_dyn_chapter(), "density", 4);
    add_body(*root, 2, {0, 0, 0});
    const core_parameters core = core_about(*root, {1, 2, 3});
    EXPECT_EQ(core.r_core, 0);
    // A star exactly on the radius normally counts, so a radius of 0 has to be handled separately,
    // or the central star would be included.
    EXPECT_EQ(core.n_core, 0);
    EXPECT_EQ(core.m_core, 0);
}

TEST(densities, a_star_on_the_core_radius_is_in_the_core)
{
    // Four stars of equal density at distance 1 weigh the core's radius to exactly 1; a fifth,
    // without a density, lies beyond it.
    const tree<dyn> root = make_node<dyn>();
    for (const vec3 pos : {vec3{1, 0, 0}, vec3{-1, 0, 0}, vec3{0, 1, 0}, vec3{0, -1, 0}})
        putrq(add_body(*root, 1.5, pos).get_dyn_chapter(), "density", 2);
    // Without a density it has no weight in the radius. Counted by mistake, it would raise the
    // totals to 5 stars and mass 13.
    add_body(*root, 7, {0, 0, 2});
    const core_parameters core = core_about(*root, {});
    EXPECT_EQ(core.r_core, 1);
    EXPECT_EQ(core.n_core, 4);
    EXPECT_EQ(core.m_core, 6);
}

}  // namespace
}  // namespace quillon
