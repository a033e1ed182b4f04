#pragma once

#include <array>
#include <iosfwd>
#include <string_view>

#include "star/star.h"
#include "star/vocabulary.h"

namespace quillon {

/// A star's special features. As in the records, a flag holds its own number when set, else 0.
struct feature_flags {
    std::array<int, special_feature_count> flags{};

    int operator[](special_feature feature) const { return flags[static_cast<int>(feature)]; }
    bool has(special_feature feature) const { return (*this)[feature] != 0; }

    void set(special_feature feature, bool on = true)
    {
        flags[static_cast<int>(feature)] = on ? static_cast<int>(feature) : 0;
    }
};

/// A summary of one star, for reports. A new one is clear.
struct star_profile {
    int star_id = 0;
    quillon::stellar_type stellar_type = quillon::stellar_type::not_a_star;
    quillon::spectral_type spectral_type = quillon::spectral_type::O5;
    quillon::lum_class lum_class = quillon::lum_class::none;
    feature_flags feature;
    real total_mass = 0;      ///< [Msun]
    real radius = 0;          ///< [Rsun]; the fills below leave it to the caller
    real space_velocity = 0;  ///< [km/s]
    real mass_change = 0;     ///< since the previous fill, if star_id is not 0
};

void clear_star_profile(star_profile& profile);
star_profile make_star_profile(const star& source);

/// Fills all but the identity.
void fill_star_profile(star_profile& profile, const star& source);

/// Fills all but the luminosity class, and gives every remnant the spectral type of a helium star.
void fill_star_profile_simple(star_profile& profile, const star& source);

/// Whether the star stands out: by emission, barium, a merger, as a blue straggler, or as a
/// stripped star that accretes.
bool is_special_profile(const star_profile& profile);

/// The most remarkable of those features, or "?".
std::string_view main_special_feature_name(const feature_flags& feature);

// The printers end no line.

/// As "G2Vms".
void print_profile_class(stellar_type type, spectral_type spectrum, lum_class luminosity,
                         std::ostream& out);

/// As "G2Vms-Bs"; a disintegrated star has no spectral type here.
void print_star_profile_fields(stellar_type type, spectral_type spectrum, lum_class luminosity,
                               const feature_flags& feature, std::ostream& out);
void print_star_profile(const star_profile& profile, std::ostream& out);

/// The profile of a single star, or a remark on any other attachment.
void print_star(const starbase& attachment, std::ostream& out);

/// One line for each node of the subtree, indented by depth.
void print_star_tree(const starbase& attachment, int depth, std::ostream& out);
void print_star_tree(const starbase& attachment, std::ostream& out);

}  // namespace quillon
