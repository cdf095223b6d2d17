/*
 * Puts invented names together from random picks out of fixed word lists. Town, Called and Hamlet
 * each hand a recipe to Fresh, which keeps in used_ what this Namer has given out and tries the
 * recipe again on a repeat. Poi either adds the town's name to a fixed kind or goes through
 * Called. The picks share one chance_, so the order of calls decides the names.
 */
#include "samplecountry/names.h"

namespace tarnwick::sample {
namespace {

// Stems end in a consonant and endings begin with a vowel, so any two can be joined: 34 stems and
// 14 endings give 476 plain names.
constexpr const char* TOWN_STEMS[] = {"Aub",  "Arg",  "Bell", "Bréz",  "Cern",  "Chav", "Cours",
                                      "Dorm", "Émer", "Ferr", "Font",  "Gour",  "Ign",  "Jonz",
                                      "Lav",  "Lém",  "Marc", "Mér",   "Montr", "Néz",  "Orm",
                                      "Pers", "Quin", "Roch", "Sauv",  "Sév",   "Tess", "Thém",
                                      "Valm", "Vern", "Vill", "Bourn", "Châl",  "Luz"};
constexpr const char* TOWN_ENDINGS[] = {"ac",   "ange", "ay",     "elles", "euil", "ières", "igny",
                                        "illy", "ois",  "ecourt", "enac",  "eron", "ézy",   "aine"};
constexpr const char* TOWN_ADDITIONS[] = {"-le-Château", "-les-Bains", "-en-Forêt", "-la-Vallée",
                                          "-le-Vieux",   "-les-Prés",  "-le-Haut",  "-l'Église"};
constexpr const char* THINGS[] = {
    "des Acacias",   "des Alouettes", "des Bleuets",      "des Bouleaux", "des Cèdres",
    "des Cerisiers", "des Charmes",   "des Châtaigniers", "des Chênes",   "des Écoles",
    "des Érables",   "des Fauvettes", "des Forges",       "des Frênes",   "des Genêts",
    "des Glycines",  "des Hêtres",    "des Jardins",      "des Lilas",    "des Mésanges",
    "des Noyers",    "des Ormes",     "des Peupliers",    "des Pins",     "des Potiers",
    "des Prés",      "des Roses",     "des Saules",       "des Sources",  "des Tanneurs",
    "des Tilleuls",  "des Vergers",   "des Vignes",       "du Beffroi",   "du Château",
    "du Clos",       "du Colombier",  "du Coteau",        "du Four",      "du Lavoir",
    "du Marché",     "du Moulin",     "du Pressoir",      "du Prieuré",   "du Puits",
    "du Verger",     "de la Butte",   "de la Chapelle",   "de la Croix",  "de la Fontaine",
    "de la Garenne", "de la Grange",  "de la Paix",       "de la Tour",   "de la Tuilerie",
    "de l'Abbaye",   "de l'Église",   "de l'Étang",       "de l'Horloge", "de Bellevue"};
constexpr const char* FIRST_NAMES[] = {"Adèle",  "André", "Anne",  "Claire", "Émile",  "François",
                                       "Hélène", "Henri", "Irène", "Jean",   "Jules",  "Léon",
                                       "Louise", "Marie", "Noël",  "Paul",   "Pierre", "René"};
constexpr const char* SURNAMES[] = {"Aubert", "Béraud", "Carré",   "Delorme", "Faure",  "Garnier",
                                    "Hébert", "Joly",   "Lacour",  "Lefèvre", "Ménard", "Morel",
                                    "Naudin", "Perrin", "Prévost", "Rémy",    "Sorel",  "Vidal"};
constexpr const char* HAMLETS[] = {"La Borde",   "Le Breuil", "Les Granges",  "Le Mesnil",
                                   "La Noue",    "Les Loges", "Beauregard",   "Le Plessis",
                                   "La Bruyère", "Champfort", "Les Aubrais",  "Bel-Air",
                                   "La Touche",  "Le Chêne",  "Les Épinettes"};

// By category; `of_town` tells whether the name goes on with its town's.
constexpr struct {
  const char* kind;
  bool of_town;
} POI_KINDS[] = {{"Aéroport", true},
                 {"Parc de loisirs", false},
                 {"Garage", false},
                 {"Parc des expositions", true},
                 {"Mairie", true},
                 {"Clinique", false},
                 {"Hôtel", false},
                 {"Parking", false},
                 {"Parking couvert", false},
                 {"Station", false},
                 {"Poste", true},
                 {"Gare", true},
                 {"Location", false},
                 {"Retour location", false},
                 {"Auberge", false},
                 {"Aire", false},
                 {"Galerie", false},
                 {"Stade", false}};

}  // namespace

// Runs `make` with attempts 0 to 12 and returns the first name that is not in used_. The
// thirteenth try is returned even if it repeats, so an exhausted list ends in a duplicate and not
// in an endless loop. `make` gets the attempt so that it can turn to more words.
template <typename Make>
std::string Namer::Fresh(Make make) {
  constexpr int ATTEMPTS = 12;
  for (int attempt = 0;; ++attempt) {
    std::string name = make(attempt);
    if (used_.insert(name).second || attempt == ATTEMPTS) return name;
  }
}

std::string Namer::Town() {
  return Fresh([&](int attempt) {
    std::string name = chance_.Pick(TOWN_STEMS);
    name += chance_.Pick(TOWN_ENDINGS);
    // From the third try on an addition is certain, which makes eight times as many names
    // possible.
    if (attempt > 1 || chance_.Happens(0.15)) name += chance_.Pick(TOWN_ADDITIONS);
    return name;
  });
}

std::string Namer::Called(const std::string& kind) {
  return Fresh([&](int attempt) {
    // Three tries with the 60 things, then people: 18 first names and 18 surnames give 324 pairs.
    if (attempt < 3) return kind + " " + chance_.Pick(THINGS);
    // Drawn in a statement of its own, since C++ leaves open which of two picks within one sum
    // runs first.
    const std::string first_name = chance_.Pick(FIRST_NAMES);
    return kind + " " + first_name + " " + chance_.Pick(SURNAMES);
  });
}

std::string Namer::Hamlet() {
  return Fresh([&](int) { return std::string(chance_.Pick(HAMLETS)); });
}

std::string Namer::Poi(int category, const std::string& town) {
  const auto [kind, of_town] = POI_KINDS[category];
  // Names with a town skip Fresh, so two of a kind in one town are called the same. Category 4 in
  // Aubac gives "Mairie d'Aubac".
  return of_town ? kind + (" " + Of(town)) : Called(kind);
}

std::string Of(const std::string& town) {
  // É takes two bytes in UTF-8, so it can't stand in a set of single characters.
  const bool vowel = town.find_first_of("AEIOU") == 0 || town.starts_with("É");
  return (vowel ? "d'" : "de ") + town;
}

}  // namespace tarnwick::sample
