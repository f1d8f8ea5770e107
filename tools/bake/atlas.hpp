#pragma once

#include "bake/image.hpp"

#include <map>
#include <string>

namespace palmora::bake {

/// Packs pictures onto pages. Pictures of different groups never share a page, and equal pictures are stored once.
class Atlas {
public:
    static constexpr int pageSize = 1024;

    /// Where a picture's visible part lies on its page, and where that part lay in the picture.
    struct Placement {
        int page = 0, x = 0, y = 0, width = 0, height = 0, left = 0, top = 0;
    };

    struct Page {
        std::string name;
        Image image;
    };

    /// Pictures of one `owner` are kept together, so that showing it loads few pages. Returns the picture's number.
    std::size_t add(const std::string& group, const std::string& owner, const Image& picture);

    /// Call once, after the last `add`.
    std::vector<Page> pack();

    Placement placement(std::size_t picture) const;

private:
    struct Piece {
        Image image;
        int page = 0, x = 0, y = 0;
    };

    struct Use {
        std::size_t piece;
        int left, top;
    };

    struct Group {
        std::vector<std::vector<std::size_t>> piecesByOwner;
        std::string lastOwner;
        std::multimap<std::size_t, std::size_t> piecesByHash;
    };

    void packGroup(const std::string& name, Group& group, std::vector<Page>& pages);

    std::vector<Piece> pieces;
    std::vector<Use> uses;
    std::map<std::string, Group> groups;
};

} // namespace palmora::bake
