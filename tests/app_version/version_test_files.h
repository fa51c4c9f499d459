#pragma once
// Version blocks written into scratch files, the way a scan meets them inside
// an executable: surrounded by other bytes, at an unaligned offset.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/version/version_block_writer.h"

namespace glossmith::testing {

inline version_block::TVersionBlockSpec StandardSpec(const std::string& fileVersion = "1.0.0.13") {
  version_block::TVersionBlockSpec spec;
  spec.fileVersion = {1, 0, 0, 13};
  spec.productVersion = {1, 0, 0, 13};
  spec.stringTables = {{"040904E4",
                        {{"CompanyName", "Glossmith developers"},
                         {"FileVersion", fileVersion},
                         {"ProductName", "Glossmith"}}}};
  spec.translations = {{0x0409, 0x04E4}};
  return spec;
}

class ScratchFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("glossmith-version-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string WriteBytes(const std::vector<unsigned char>& bytes, const std::string& name = "file.bin") {
    const std::filesystem::path path = dir_ / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

  // The block between a few unrelated bytes, starting at an odd offset.
  std::string WriteEmbedded(const std::vector<unsigned char>& block) {
    std::vector<unsigned char> bytes = {'E', 'L', 'F'};
    bytes.insert(bytes.end(), block.begin(), block.end());
    bytes.insert(bytes.end(), {0, 0, 0xCC, 0xCC, 'e', 'n', 'd'});
    return WriteBytes(bytes);
  }

  std::filesystem::path dir_;
};

}  // namespace glossmith::testing
