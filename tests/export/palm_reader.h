#pragma once

#include <cstdlib>
#include <string>

#include "support/run_tool.h"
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
  // It reads the database named by its first argument and writes the records to the second.
  WriteFileText(folder.Native("read.pl"), R"(
    use Palm::PDB; use Palm::Raw;
    my $db = Palm::PDB->new; $db->Load($ARGV[0]);
    my @records = map { $_->{data} } @{$db->{records}};
    print join(',', @$db{qw(name type creator)}, map { length } @records);
    open(my $out, '>:raw', $ARGV[1]) or die; print $out @records;
  )");
  if (!RunTool({"perl", folder.Native("read.pl"), path, folder.Native("records")},
               folder.Native("summary"))) {
    return {"unreadable", ""};
  }
  return {ReadFileText(folder.Native("summary")), ReadFileText(folder.Native("records"))};
}

}  // namespace tarnwick
