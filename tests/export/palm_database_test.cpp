/*
 * Writes Palm databases and checks them twice: by size and bytes at fixed offsets, and through
 * Perl's Palm::PDB as an independent reader. Without that reader the byte checks still run, and
 * the test reports itself as skipped.
 */
#include "handheld/palm_database.h"

#include <gtest/gtest.h>

#include "export/palm_reader.h"

namespace tarnwick {

namespace {

TEST(PalmDatabase, IsReadBackByAnotherReader) {
  const struct {
    size_t size;
    const char* name;
    const char* summary;
    // The bytes before the contents: 80, plus 8 for each record. A record holds at most 32768
    // bytes, so 32769 bytes need two records and 96.
    size_t head;
  } cases[] = {
      {0, "empty", "EMPTY,DATA,QLTX", 80},
      {32768, "paris.fdp", "PARIS.FDP,DATA,QLTX,32768", 88},
      {32769, "a b", "A B,DATA,QLTX,32768,1", 96},
  };
  const TempFolder folder;
  const bool has_reader = HasPalmReader();
  for (const auto& c : cases) {
    // The pattern repeats after 251 bytes, which does not divide 32768, so the second record
    // starts in mid-pattern and swapped records would show.
    std::string contents;
    while (contents.size() < c.size) contents += static_cast<char>(contents.size() % 251);
    WriteFileText(folder.Native("file"), contents);
    WritePdbFile(folder.Path("file"), folder.Path("file.pdb"), c.name, PALM_DATA_TYPE,
                 PALM_CREATOR);

    const std::string bytes = ReadFileText(folder.Native("file.pdb"));
    EXPECT_EQ(bytes.size(), c.head + c.size);
    EXPECT_EQ(bytes.substr(36, 12), "\xB0\x88\x23\xAD\xB0\x88\x23\xAD\xB0\x88\x23\xAC");
    if (!has_reader) continue;
    const PalmContents read = ReadPalmDatabase(folder.Native("file.pdb"));
    EXPECT_EQ(read.summary, c.summary);
    EXPECT_TRUE(read.joined_records == contents);
  }

  // A name that fills the field would have no terminator, which the other reader refuses.
  for (const size_t length : {31, 32, 40}) {
    WritePdbFile(folder.Path("file"), folder.Path("file.pdb"), std::string(length, 'n').c_str(),
                 PALM_DATA_TYPE, PALM_CREATOR);
    // 31 letters and a terminator fill the 32-byte name field; the two bytes after it must be zero
    // as well, so nothing has spilled over.
    EXPECT_EQ(ReadFileText(folder.Native("file.pdb")).substr(0, 34),
              std::string(31, 'N') + std::string(3, '\0'))
        << length;
    if (!has_reader) continue;
    EXPECT_EQ(ReadPalmDatabase(folder.Native("file.pdb")).summary,
              std::string(31, 'N') + ",DATA,QLTX,32768,1")
        << length;
  }
  if (!has_reader) GTEST_SKIP() << "Perl's Palm::PDB is not installed: only the bytes were checked";
}

}  // namespace

}  // namespace tarnwick
