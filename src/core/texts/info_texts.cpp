// Texts of the model and texture information windows, and the messages about pictures
// that cannot be shown.
#include "texts/windows.h"

namespace tallyvane::texts {

namespace {

// Caption and Hint are the only kinds these tables use.
constexpr What C = What::Caption;
constexpr What H = What::Hint;

// The model window: TForm5M is the window's own caption, the L entries are its labels, and BOk has
// only a hint, no caption.
constexpr Text kModelEnglish[] = {
    {"TForm5M", C, "Model information"},
    {"LModelname", C, "Model name"},
    {"LName", C, "Name"},
    {"LAuthor", C, "Author"},
    {"LIcon", C, "Icon"},
    {"LLocation", C, "Location"},
    {"LContent", C, "Content"},
    {"BOk", H, "Close"},
};
constexpr Text kModelGerman[] = {
    {"TForm5M", C, "Modellinformationen"},
    {"LModelname", C, "Modellname"},
    {"LName", C, "Name"},
    {"LAuthor", C, "Autor"},
    {"LIcon", C, "Icon"},
    {"LLocation", C, "Speicherort"},
    {"LContent", C, "Inhalt"},
    {"BOk", H, "Schließen"},
};
constexpr Text kModelFrench[] = {
    {"TForm5M", C, "Informations sur le modèle"},
    {"LModelname", C, "Nom du modèle"},
    {"LName", C, "Nom"},
    {"LAuthor", C, "Auteur"},
    {"LIcon", C, "Icône"},
    {"LLocation", C, "Emplacement"},
    {"LContent", C, "Contenu"},
    {"BOk", H, "Fermer"},
};
constexpr Block kModelBlocks[] = {
    {"ENG", kModelEnglish},
    {"GER", kModelGerman},
    {"FRA", kModelFrench},
};

// The texture window reuses the LModelname, LLocation and LContent keys with texture wording and
// has no name, author or icon labels.
constexpr Text kTextureEnglish[] = {
    {"TForm5T", C, "Texture information"},
    {"LModelname", C, "Texture name"},
    {"LLocation", C, "Location"},
    {"LContent", C, "Image"},
    {"BOk", H, "Close"},
};
constexpr Text kTextureGerman[] = {
    {"TForm5T", C, "Texturinformationen"},
    {"LModelname", C, "Texturname"},
    {"LLocation", C, "Speicherort"},
    {"LContent", C, "Bild"},
    {"BOk", H, "Schließen"},
};
constexpr Text kTextureFrench[] = {
    {"TForm5T", C, "Informations sur le texture"},
    {"LModelname", C, "Nom du texture"},
    {"LLocation", C, "Emplacement"},
    {"LContent", C, "Image"},
    {"BOk", H, "Fermer"},
};
constexpr Block kTextureBlocks[] = {
    {"ENG", kTextureEnglish},
    {"GER", kTextureGerman},
    {"FRA", kTextureFrench},
};

// "%1" stands for the file's path.
constexpr Text kPictureEnglish[] = {
    {"NotShown", C, "The picture \"%1\" cannot be shown."},
    {"PreviewFile", C,
     "The preview file \"tmp.png\" can be written neither in the program's folder nor in "
     "the cache folder."},
};
// The picture messages in German; %1 and the file name tmp.png appear unchanged in every language.
constexpr Text kPictureGerman[] = {
    {"NotShown", C, "Das Bild \"%1\" kann nicht angezeigt werden."},
    {"PreviewFile", C,
     "Die Vorschaudatei \"tmp.png\" kann weder im Programmordner noch im Cache-Ordner "
     "geschrieben werden."},
};
constexpr Text kPictureFrench[] = {
    {"NotShown", C, "L'image \"%1\" ne peut pas être affichée."},
    {"PreviewFile", C,
     "Le fichier d'aperçu \"tmp.png\" ne peut être écrit ni dans le dossier du programme ni "
     "dans le dossier de cache."},
};
// Picture messages by language code, in the same ENG, GER, FRA order as the window tables.
constexpr Block kPictureBlocks[] = {
    {"ENG", kPictureEnglish},
    {"GER", kPictureGerman},
    {"FRA", kPictureFrench},
};

} // namespace

// The window tables are published under their window's caption key (TForm5M, TForm5T); the
// messages are published under PictureMessages.
const WindowTexts kModelInfoTexts = {"TForm5M", kModelBlocks};
const WindowTexts kTextureInfoTexts = {"TForm5T", kTextureBlocks};
const WindowTexts kPictureMessageTexts = {"PictureMessages", kPictureBlocks};

} // namespace tallyvane::texts
