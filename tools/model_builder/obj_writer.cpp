/*
 * Prints a mesh as OBJ text, gathering positions, texture coordinates, normals and faces in
 * separate strings during one pass over the triangles. Each face refers to its corners by the
 * numbers the indexers hand out, and the strings are joined at the end with the faces last.
 */
#include "obj_writer.h"

#include <fmt/format.h>

#include <map>
#include <tuple>

namespace models {
namespace {

// Corners shared by neighbouring triangles are written once; the key is the printed form, so two
// corners that print alike are one.
class Indexer {
public:
    int Of(const std::string& line, std::string& out) {
        // The size is read before the insertion, so the first line gets 1, where OBJ numbering
        // starts.
        auto [it, added] = index_.try_emplace(line, int(index_.size()) + 1);
        if (added) out += line;
        return it->second;
    }

private:
    std::map<std::string, int> index_;
};

}  // namespace

std::string ToObj(const Mesh& mesh, const std::string& objectName) {
    std::string vertices, uvs, normals, faces;
    // OBJ counts v, vt and vn separately, hence an indexer for each.
    Indexer v, vt, vn;
    for (const Triangle& t : mesh.triangles) {
        // A triangle without area has no direction to write as its normal.
        if (t.Area() <= 0.f) continue;
        const glm::vec3 n = t.Normal();
        const int normal = vn.Of(fmt::format("vn {} {} {}\n", n.x, n.y, n.z), normals);
        faces += "f";
        for (const Corner& c : t.c) {
            const int position = v.Of(fmt::format("v {} {} {} {} {} {}\n", c.pos.x, c.pos.y, c.pos.z,
                                                  c.colour.r, c.colour.g, c.colour.b),
                                      vertices);
            const int uv = vt.Of(fmt::format("vt {} {}\n", c.uv.x, c.uv.y), uvs);
            faces += fmt::format(" {}/{}/{}", position, uv, normal);
        }
        faces += "\n";
    }
    return fmt::format("# {} triangles\no {}\n", mesh.triangles.size(), objectName) + vertices + uvs +
           normals + "s off\n" + faces;
}

}  // namespace models
