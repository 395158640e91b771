// Every slot of the six tables against the symbol name of what it holds, as a debugger would show
// it.
#include <dlfcn.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/build_test.h"

namespace {

// The names of the library's local functions by address, from the listing that the build makes.
std::map<std::uintptr_t, std::string> localFunctions(const void* inLibrary) {
  // The listing holds offsets from the start of the library, so the load address must be added to
  // match the pointers in the tables.
  Dl_info loaded = {};
  dladdr(inLibrary, &loaded);
  std::map<std::uintptr_t, std::string> names;
  std::ifstream listing(SYMBOL_LISTING);
  std::uintptr_t offset = 0;
  char type = 0;
  for (std::string name; listing >> std::hex >> offset >> type >> name;) {
    // Only local code symbols are kept. If two share an address, the later one in the listing
    // wins.
    if (type == 't') names[reinterpret_cast<std::uintptr_t>(loaded.dli_fbase) + offset] = name;
  }
  return names;
}

// `types` are the two letters of a field's name. Empty if the sampler is supported.
std::string ruleBroken(const std::string& types, int index) {
  // The low three bits are the address mode, bit 3 is normalized coordinates, bits 4 and 5 the
  // filter, and bits 6 and 7 the mip filter. The checks run from the top bits down and the first
  // broken rule gives the name: 53 is 48 + 5 and counts as an unknown filter mode, not as an
  // unknown address mode.
  const int mode = index % 8;
  const bool normalized = (index & 8) != 0;
  const bool linear = (index & 16) != 0;
  if (index >= 192) return "unknown_mip_mode";
  if (index >= 128) return "anisotropic_mip_filtering_is_not_a_feature_of_OpenCL_1_0";
  if (index >= 64) return "linear_mip_filtering_is_not_a_feature_of_OpenCL_1_0";
  if (index >= 48) return "unknown_filter_mode";
  if (index >= 32) return "anisotropic_filtering_is_not_a_feature_of_OpenCL_1_0";
  if (mode >= 5) return "unknown_address_mode";
  const std::string repeat = mode == 3 ? "clamp_repeat" : "clamp_mirrored_repeat";
  if (types[1] == 'i') {
    // The repeating modes come before normalized coordinates: index 11 breaks both rules and is
    // named for the repeat.
    if (mode >= 3) return "integer_coords_may_not_use_" + repeat;
    if (normalized) return "integer_coords_may_not_use_normalized_coords";
    return linear ? "integer_coords_must_use_nearest_filter_mode" : "";
  }
  if (types[0] != 'f' && linear) return "read_imagei_and_read_imageu_must_use_nearest_filter_mode";
  return mode >= 3 && !normalized ? repeat + "_must_use_normalized_coords" : "";
}

std::string nameInField(std::string stem, int index, const std::string& suffix) {
  const std::string types = stem.substr(stem.size() - 2);
  // Index 20 is mirrored repeat, linear and unnormalized. By the rules for "if" it would be named
  // for the linear filter; these two fields hold the entry that names the missing normalized
  // coordinates instead, as "ff" does.
  const bool exception = index == 20 && (stem == "read_3d_if" || stem == "read_2d_arr_if");
  const std::string rule = ruleBroken(exception ? "ff" : types, index);
  if (!rule.empty()) return "__illegal_sampler_mode__" + rule;

  // The one-dimensional fields share the two-dimensional entries, except for linear filtering with
  // mode 1, which is index 17 or 25. Character 5 is the digit after "read_".
  if (stem.starts_with("read_1d") && index != 17 && index != 25) stem[5] = '2';
  // Only entries with float coordinates carry these two parts: read_2d_ff at 26 becomes
  // __read_2d_ff_normalized_linear_clamp_edge and the suffix.
  if (types[1] == 'f') {
    stem += (index & 8) != 0 ? "_normalized" : "_unnormalized";
    stem += (index & 16) != 0 ? "_linear" : "_nearest";
  }
  // Five names are enough, since ruleBroken has already turned away modes 5 to 7.
  const char* modes[] = {"_none", "", "_edge", "_repeat", "_mirrored_repeat"};
  return "__" + stem + "_clamp" + modes[index % 8] + suffix;
}

// The fields must be listed in the order of the table's members. A read field stands for 256
// slots, one per sampler index, and any other field for one.
std::vector<std::string> namesInTable(const std::string& fields, const std::string& suffix) {
  std::vector<std::string> names;
  std::istringstream words(fields);
  for (std::string stem; words >> stem;) {
    if (stem.starts_with("read")) {
      for (int index = 0; index < 256; ++index) names.push_back(nameInField(stem, index, suffix));
    } else {
      names.push_back("__" + stem.append(stem == "convert_pixel" ? "" : "_clamp_none") + suffix);
    }
  }
  return names;
}

class TablesTest : public BuildTest {
 protected:
  static std::string suffix() { return std::string("_sint16_rgba_") + host::nameOf(GetParam()); }

  template <class Table>
  static std::span<DiagnosticEntry* const> slotsOf(const Table& table) {
    // Views the whole table as an array of pointers, which relies on its holding nothing but
    // function pointers.
    return {reinterpret_cast<DiagnosticEntry* const*>(&table), sizeof table / sizeof(void*)};
  }

  template <class Table>
  static void expectNames(const Table& table, const std::vector<std::string>& expected) {
    auto names = localFunctions(&table);
    const auto slots = slotsOf(table);
    // Must come before the loop, which indexes the expected names by slot.
    ASSERT_EQ(slots.size(), expected.size());
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
      // An address that is not in the listing yields an empty name and fails here. The first
      // mismatch ends the check, as one misplaced field would shift all the slots after it.
      ASSERT_EQ(names[reinterpret_cast<std::uintptr_t>(slots[slot])], expected[slot]) << slot;
    }
  }
};

TEST_P(TablesTest, EverySlotHoldsItsEntry) {
  expectNames(plain(), namesInTable("read4_2d_ff read4_3d_ff write4_2d_fi read_array_2d_ff "
                                    "write_array_2d_fi read8_2d_ff write8_2d_fi",
                                    suffix()));
  expectNames(transposed(),
              namesInTable("read_1d_ff read_2d_fi read_2d_ff read4_2d_ff read_3d_fi read_3d_ff "
                           "read4_3d_ff read_1d_arr_ff read_2d_arr_fi read_2d_arr_ff write_2d_fi "
                           "write4_2d_fi write_3d_fi read_array_2d_ff write_array_2d_fi "
                           "read_2d_ii read_2d_if read_3d_ii read_3d_if read_2d_arr_ii "
                           "read_2d_arr_if write_2d_ii write_3d_ii "
                           "read_2d_ui read_2d_uf read_3d_ui read_3d_uf read_2d_arr_ui "
                           "read_2d_arr_uf write_2d_ui write_3d_ui "
                           "convert_pixel read8_2d_ff write8_2d_fi write8_array_2d_fi",
                           "_transposed" + suffix()));
}

TEST_P(TablesTest, TheTwoEntriesInNoTableHaveTheirNames) {
  std::set<std::string> names;
  // The table's address serves only to find the library that contains it.
  for (const auto& [address, name] : localFunctions(&plain())) names.insert(name);
  EXPECT_TRUE(names.contains("__write8_array_2d_fi_clamp_none" + suffix()));
  EXPECT_TRUE(names.contains("__read_2d_ff_unnormalized_linear_clamp_edge" + suffix()));
}

TEST_P(TablesTest, EachDiagnosticEntryNamesItselfAndAborts) {
  // The death tests run in child processes, which inherit this limit, so their aborts leave no
  // core files.
  const rlimit noCoreFiles = {};
  setrlimit(RLIMIT_CORE, &noCoreFiles);
  auto names = localFunctions(&transposed());
  std::set<std::string> seen;
  for (DiagnosticEntry* entry : slotsOf(transposed())) {
    const std::string name = names[reinterpret_cast<std::uintptr_t>(entry)];
    // Many slots share a diagnostic entry; the set lets each name start only one child process.
    if (name.starts_with("__illegal") && seen.insert(name).second) {
      EXPECT_EXIT(entry(), testing::KilledBySignal(SIGABRT), "^" + name + "\n");
    }
  }
  // As many as ruleBroken can return: six for unknown or unsupported modes, four for integer
  // coordinates, one for linear integer reads and two for repeats without normalized coordinates.
  EXPECT_EQ(seen.size(), 13U);
}

TEST_ON_EACH_BUILD(TablesTest);

}  // namespace
