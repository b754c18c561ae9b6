/*
 * Builds the paths to a record's catalogue pictures and to a texture's own file from a root or
 * base directory, the record's resource path and its model name. Both picture paths go through
 * catalogueFolder, which joins the root, a folder word and the resource sub-path (with every
 * "Resourcen" taken out), then ends with a separator. The picture name appended to that folder is
 * the model stem plus ".jpg".
 */
#include "core/inventory/catalogue.h"

#include "core/platform/paths.h"
#include "core/platform/text.h"

namespace tallyvane {

namespace {

constexpr std::string_view kResourceWord = "Resourcen";

// No separator is put between root and folder word, so the root must end with one. With separator
// / the root "R/" and path "Resourcen/Haus" give "R/ImgGross/Haus/".
std::string catalogueFolder(std::string_view root, std::string_view folderWord,
                            std::string_view path) {
    std::string folder(root);
    folder += folderWord;
    folder += resourceSubPath(path);
    folder += platform::kPathSeparator;
    return folder;
}

} // namespace

std::string resourceSubPath(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    std::size_t pos = 0;
    // Skips each "Resourcen" whole and then looks again at the next position, so
    // "ResourcenResourcen" gives "". The length test keeps substr inside the path.
    while (pos < path.size()) {
        if (path.size() - pos >= kResourceWord.size() &&
            platform::equalsNoCase(path.substr(pos, kResourceWord.size()), kResourceWord)) {
            pos += kResourceWord.size();
            continue;
        }
        out.push_back(path[pos++]);
    }
    return out;
}

std::string_view modelStem(std::string_view modelname) {
    const std::size_t chars = platform::characterCount(modelname);
    // Counts characters, not bytes. "a.3dm" gives "a", and a name of four characters or fewer,
    // such as ".3dm", gives "".
    if (chars <= 4) {
        return {};
    }
    return platform::firstCharacters(modelname, chars - 4);
}

std::string smallCataloguePicture(std::string_view catalogueRoot, std::string_view path,
                                  std::string_view modelname) {
    std::string picture = catalogueFolder(catalogueRoot, "ImgKlein", path);
    appendCataloguePictureName(picture, modelname);
    return picture;
}

std::string largeCataloguePicture(std::string_view catalogueRoot, std::string_view path,
                                  std::string_view modelname) {
    std::string picture = largeCatalogueFolder(catalogueRoot, path);
    appendCataloguePictureName(picture, modelname);
    return picture;
}

std::string largeCatalogueFolder(std::string_view catalogueRoot, std::string_view path) {
    return catalogueFolder(catalogueRoot, "ImgGross", path);
}

void appendCataloguePictureName(std::string& folder, std::string_view modelname) {
    folder += modelStem(modelname);
    folder += ".jpg";
}

std::string textureFile(std::string_view baseDirectory, std::string_view path,
                        std::string_view modelname) {
    // Makes the base end in exactly one separator before the path is added.
    std::string file = platform::withOneSeparator(baseDirectory);
    file += path;
    file += platform::kPathSeparator;
    file += modelname;
    return file;
}

} // namespace tallyvane
