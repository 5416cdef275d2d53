#pragma once
// Splitting and trimming text.
#include <string>
#include <string_view>
#include <vector>

namespace KluvUtils {

class StringExtensions {
public:
    /// The first character in upper case and the rest in lower case (Latin, Greek and Cyrillic
    /// letters; other characters stay as they are).
    static std::string ToFirstCharUpper(std::string_view text);
    /// Rows at every `outer` separator, cells at every `inner` one, empty parts kept; an empty
    /// text gives no rows. An empty separator splits nothing.
    static std::vector<std::vector<std::string>> Split2DArray(std::string_view text, std::string_view inner,
                                                              std::string_view outer);
    /// Split2DArray with `first` as the row separator and `second` as the cell separator.
    static std::vector<std::vector<std::string>> SplitTwice(std::string_view text, std::string_view first,
                                                            std::string_view second) {
        return Split2DArray(text, second, first);
    }
    /// The same as StringTool::CapLength.
    static std::string CapLength(std::string_view text, int max);

    /// Every part between separators, empty ones included.
    static std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

private:
    // The rows of the split in progress, reused by every split on the thread.
    static thread_local std::vector<std::vector<std::string>> _cacheList;
};

}  // namespace KluvUtils
