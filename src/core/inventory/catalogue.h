// Picture paths of a model or texture record: the model-catalogue tool's small and large
// pictures, and a texture's own file.
#pragma once

#include <string>
#include <string_view>

namespace tallyvane {

// The resource path with every "Resourcen" taken out, without regard to letter case:
// Resourcen/Immobilien/Haus gives /Immobilien/Haus, Resourcen gives "", and
// Resourcen.unp/Immobilien gives .unp/Immobilien.
std::string resourceSubPath(std::string_view path);

// The model name without its last four characters (its extension).
std::string_view modelStem(std::string_view modelname);

// Catalogue root (used exactly as given) + "ImgKlein" + resource sub-path + separator
// + model stem + ".jpg".
std::string smallCataloguePicture(std::string_view catalogueRoot, std::string_view path,
                                  std::string_view modelname);

// The same with "ImgGross": the picture a model record links to.
std::string largeCataloguePicture(std::string_view catalogueRoot, std::string_view path,
                                  std::string_view modelname);

// The large pictures of one resource folder: catalogue root + "ImgGross" + resource
// sub-path + separator. Appending a model's picture name to it gives
// largeCataloguePicture; a scan works it out once per folder.
std::string largeCatalogueFolder(std::string_view catalogueRoot, std::string_view path);

// Appends a model's picture name (model stem + ".jpg") to a catalogue folder.
void appendCataloguePictureName(std::string& folder, std::string_view modelname);

// Base directory + separator + Path + separator + Modelname: a texture's own file (one
// separator after the base directory, also where it was stored with one).
std::string textureFile(std::string_view baseDirectory, std::string_view path,
                        std::string_view modelname);

} // namespace tallyvane
