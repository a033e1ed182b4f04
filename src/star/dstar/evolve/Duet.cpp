//// Duet: evolve binary stars one by one, from the zero-age main sequence: one fixed binary, a
//// random population (-R) or a list (-I).
////
//// Each binary appends its first and last state, and every change of stellar type, Roche-lobe
//// contact and merger, to the history file Duet.data, which the hist_ programs read. Remnants also
//// append to binev.data and hit.data. The settings go to standard output, and a running account
//// of the physics to the error stream. Masses are in solar masses and axes in solar radii.
////
//// Options:  -T time      end time, in Myr; at most 1e9 [35]
////           -D           stop a binary, without a last record, at a merger or disruption [off]
////           -S           the same when either star has become a remnant [off]
////           -N number    identity of the first binary [0]
////           -s seed      random seed; 0 takes it from the clock [0]
////
//// One binary:
////           -M mass      of the primary [100]
////           -m mass      of the secondary [0.1]
////           -a axis      semi-major axis [must be given]
////           -e value     eccentricity [0]
////
//// A list:   -I file      of history lines without their two labels; of the ten values, the axis
////                        (3), the eccentricity (4) and the masses (6 and 9) are used
////
//// A random population:
////           -R           draw the binaries [off]
////           -n number    of binaries [1]
////           -m, -M mass  limits of the primary mass [0.1, 100]
////           -F name      its distribution: Equal_Mass, Power_Law, Miller_Scalo, Scalo, Kroupa or
////                        GdeMarchi; or -f with a number from 0 to 5 [Power_Law]
////           -x exponent  of that power law [-2.35]
////           -q, -Q ratio limits of the mass ratio; -q 0 stands for -m over the primary mass,
////                        which may exceed a -Q below 1: q then lies between the two [0, 1]
////           -P name      its distribution: Equal_q, Flat_q, Power_Law or Hogeveen; or -p with a
////                        number from 0 to 3 [Flat_q]
////           -w exponent  of that power law [0]
////           -a, -A axis  limits of the semi-major axis; the lower one is raised until the stars
////                        don't touch at periastron [0, 1e6]
////           -G name      its distribution: Equal_sma, Power_Law, Duquennoy_Mayor or Eggleton; or
////                        -g with a number from 0 to 3 [Power_Law]
////           -y exponent  of that power law [-1]
////           -e, -E value limits of the eccentricity [0, 1]
////           -U name      its distribution: Equal_ecc, Power_Law or Thermal_Distribution; or -u
////                        with a number from 1 to 3 [Thermal_Distribution]
////           -v exponent  of that power law [must be given]
////
//// A name overrides a number, and the Equal distributions give their lower limit. Equal_ecc needs
//// -e, since without it the lower eccentricity is unset (the other laws take 0), and Equal_sma
//// needs -a and -A equal; otherwise they end the program with status 1. Drawing two stars that fit
//// in no orbit within the limits is an error, and so is any mass outside 1e-12 to 1e6. An unknown
//// name after -F ends the program with status 255.
////
//// Example:  Duet -R -n 100 -m 1 -T 13500 -s 1 2> duet.log && tail Duet.data

#include "node/program.h"
#include "star/dstar/population.h"

using namespace quillon;

namespace {

/// Steps are at most 1000 Myr long, so a far later end would never be reached.
constexpr real latest_end_time = 1e9;

struct distribution_names {
    std::optional<std::string_view> mass, axis, eccentricity, mass_ratio;

    void apply_to(initial_distributions& laws) const
    {
        if (mass) laws.primary_mass.kind = mass_function_from_name(*mass);
        if (axis) laws.semi_major_axis.kind = extract_semimajor_axis_type_string(*axis);
        if (eccentricity) laws.eccentricity.kind = extract_eccentricity_type_string(*eccentricity);
        if (mass_ratio) laws.mass_ratio.kind = extract_mass_ratio_type_string(*mass_ratio);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    population_request request;
    initial_distributions& laws = request.laws;
    distribution_names names;
    std::optional<real> eccentricity_exponent;
    int seed = 0;

    program self(argc, argv, "n:N:RDSM:m:x:F:f:A:a:y:G:g:E:e:v:U:u:Q:q:T:I:w:P:p:n:s:",
                 {.help_after_usage = false});
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'T': request.end_time = option.as_real(); break;
        case 'D': request.stop.at_merger_or_disruption = true; break;
        case 'S': request.stop.at_remnant = true; break;
        case 'N': request.first_identity = option.as_int(); break;
        case 's': seed = option.as_int(); break;
        case 'I': request.list_file = option.as_text(); break;
        case 'R': request.random = true; break;
        case 'n': request.random_count = option.as_int(); break;

        case 'm': laws.primary_mass.lower = option.as_real(); break;
        case 'M': laws.primary_mass.upper = option.as_real(); break;
        case 'F': names.mass = option.as_text(); break;
        case 'f': laws.primary_mass.kind = mass_function_kind{option.as_int()}; break;
        case 'x': laws.primary_mass.exponent = option.as_real(); break;

        case 'q': laws.mass_ratio.lower = option.as_real(); break;
        case 'Q': laws.mass_ratio.upper = option.as_real(); break;
        case 'P': names.mass_ratio = option.as_text(); break;
        case 'p': laws.mass_ratio.kind = mass_ratio_distribution{option.as_int()}; break;
        case 'w': laws.mass_ratio.exponent = option.as_real(); break;

        case 'a': laws.semi_major_axis.lower = option.as_real(); break;
        case 'A': laws.semi_major_axis.upper = option.as_real(); break;
        case 'G': names.axis = option.as_text(); break;
        case 'g': laws.semi_major_axis.kind = semimajor_axis_distribution{option.as_int()}; break;
        case 'y': laws.semi_major_axis.exponent = option.as_real(); break;

        case 'e': laws.eccentricity.lower = option.as_real(); break;
        case 'E': laws.eccentricity.upper = option.as_real(); break;
        case 'U': names.eccentricity = option.as_text(); break;
        case 'u': laws.eccentricity.kind = eccentricity_distribution{option.as_int()}; break;
        case 'v': eccentricity_exponent = option.as_real(); break;
        }
    }

    const tree<node> log_holder = make_node<node>();
    self.annotate(*log_holder);
    std::cerr << "random number generator seed = " << seed_and_record(*log_holder, seed) << '\n';
    record_model_parameters(*log_holder);

    if (request.random_count < 1) fatal_error("gen_nodes: N > 0 required!");
    if (request.end_time > latest_end_time) fatal_error("Duet: the end time is at most 1e9 Myr");
    names.apply_to(laws);
    const bool draws_binaries = request.random && !request.list_file;
    if (eccentricity_exponent)
        laws.eccentricity.exponent = *eccentricity_exponent;
    else if (draws_binaries && laws.eccentricity.kind == eccentricity_distribution::Power_Law)
        fatal_error("Duet: a power law of the eccentricity needs its exponent, -v");

    evolve_population(request, *log_holder);
    return self.finish();
}
