// A localization table as a translator hands it in: the input is the file's text.
#include <string>

#include "fuzz/fuzz_support.hpp"
#include "platform/localization/localization_table.hpp"

namespace fuzz::localization_table {

int Run(const std::uint8_t* data, std::size_t size) {
  platform::localization::LocalizationTable table;
  table.code = "before";
  std::string error;
  if (platform::localization::ParseLocalizationTable(Text(data, size), "rus", &table, &error)) {
    Check(table.code == "rus", "a table taken carries the code its file is named for");
  } else {
    Check(!error.empty(), "a refused table says why");
    Check(table.code == "before" && table.texts.empty(), "a refused table leaves the one given as it was");
  }
  return 0;
}

}  // namespace fuzz::localization_table
