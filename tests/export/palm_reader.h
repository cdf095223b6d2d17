#pragma once

#include <cstdlib>
#include <string>

#include "support/temp_folder.h"

namespace tarnwick {

// A Palm database as Perl's Palm::PDB reads it.
struct PalmContents {
  std::string summary;  // name, type, creator and the length of each record, between commas
  std::string joined_records;
};

// Whether Perl and its Palm::PDB are there to read a database.
inline bool HasPalmReader() { return std::system("perl -MPalm::PDB -e 1 2>/dev/null") == 0; }

inline PalmContents ReadPalmDatabase(const std::filesystem::path& path) {
  const TempFolder folder;
  std::filesystem::copy_file(path, folder.Native("in"));
  WriteFileText(folder.Native("read.pl"), R"(
    use Palm::PDB; use Palm::Raw;
    my $db = Palm::PDB->new; $db->Load('in');
    my @records = map { $_->{data} } @{$db->{records}};
    print join(',', @$db{qw(name type creator)}, map { length } @records);
    open(my $out, '>:raw', 'records') or die; print $out @records;
  )");
  const std::string command = "cd '" + folder.Native().string() + "' && perl read.pl >summary";
  if (std::system(command.c_str()) != 0) return {"unreadable", ""};
  return {ReadFileText(folder.Native("summary")), ReadFileText(folder.Native("records"))};
}

}  // namespace tarnwick
