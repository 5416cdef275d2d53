/*
 * Turns a shader name and a keyword list into a linked program, building each combination at its
 * first request and answering later ones from a map. Replacing a source drops the programs built
 * from the old one and takes a new stamp, by which holders of raw program pointers can tell that
 * these may be stale.
 */
#include "engine/render/shader_library.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/platform/log.h"

namespace engine {
namespace {

// Stamps are unique across libraries, so a material's cached variant from a renderer that is gone
// never matches a new one.
uint64_t NextStamp() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace

ShaderLibrary::ShaderLibrary() : stamp_(NextStamp()) {
    for (auto& source : BuiltinShaders()) sources_[source.name] = std::move(source);
}

void ShaderLibrary::Register(ShaderSource source) {
    std::string prefix = source.name + "#";
    // Keys are name, '#', keywords, so the prefix for "ui" is "ui#" and leaves a key such as
    // "ui2#GLOW_ON" alone. The map is sorted, which puts the matches in one run.
    for (auto it = variants_.lower_bound(prefix); it != variants_.end() && it->first.starts_with(prefix);)
        it = variants_.erase(it);
    sources_[source.name] = std::move(source);
    stamp_ = NextStamp();
}

bool ShaderLibrary::Has(std::string_view name) const { return sources_.find(name) != sources_.end(); }

const ShaderSource* ShaderLibrary::Source(std::string_view name) const {
    auto it = sources_.find(name);
    return it == sources_.end() ? nullptr : &it->second;
}

ShaderProgram* ShaderLibrary::Variant(std::string_view name, const std::vector<std::string>& keywords,
                                      std::string* error) {
    const ShaderSource* source = Source(name);
    if (!source) {
        if (error) *error = fmt::format("no shader named '{}'", name);
        Problems::Report(fmt::format("no shader named '{}'", name));
        return nullptr;
    }
    // Only declared keywords make a variant, in the shader's own order: one program per set.
    std::vector<std::string_view> used;
    // Walking the declared list also drops repeats: GREY_ON, GLOW_ON, GLOW_ON asked of a "ui" that
    // declares GLOW_ON first gives the key "ui#GLOW_ON,GREY_ON".
    for (const auto& keyword : source->keywords)
        if (std::find(keywords.begin(), keywords.end(), keyword) != keywords.end()) used.push_back(keyword);
    std::string key = fmt::format("{}#{}", name, fmt::join(used, ","));
    if (auto it = variants_.find(key); it != variants_.end()) return it->second.get();

    std::string header = "#version 300 es\n";
    for (auto keyword : used) header += fmt::format("#define {}\n", keyword);
    std::string why;
    auto program = ShaderProgram::Build(header, source->vertex, source->fragment, &why);
    if (!program) {
        std::string text =
            fmt::format("shader '{}' with [{}] does not compile: {}", name, fmt::join(used, " "), why);
        if (error) *error = text;
        Problems::Report(std::move(text));
    }
    // A failed build is stored as null too, so later calls return at the lookup above without
    // compiling or reporting again, until Register drops the entry.
    return variants_.emplace(std::move(key), std::move(program)).first->second.get();
}

}  // namespace engine
