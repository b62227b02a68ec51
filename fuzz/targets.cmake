# The fuzz targets, one a line. A target NAME has its body in fuzz/NAME.cpp (the function
# fuzz::NAME::Run), its seeds in fuzz/seeds/NAME/ and the crashes it found, kept for the suite, in
# fuzz/regressions/NAME/. Adding one is its file and its line here.
set(CARRO_FUZZ_TARGETS
  command_line
  script
  ads_settings
  colour_record
  stored_values
  hex_color_field
  localization_table
  link_settings
)
# Code the targets share.
set(CARRO_FUZZ_SUPPORT fuzz_support.cpp)
