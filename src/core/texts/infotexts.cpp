// Texts of the model and texture information windows, and the messages about pictures
// that cannot be shown.
#include "core/texts/windowtables.h"

namespace tallyvane::texts {

namespace {

// Caption and Hint are the only kinds these tables use; every picture message is a Caption.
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
// Model window texts by language code; each of the three tables lists the same eight keys in the
// same order.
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
// Texture window texts by language code, five keys in each language.
constexpr Block kTextureBlocks[] = {
    {"ENG", kTextureEnglish},
    {"GER", kTextureGerman},
    {"FRA", kTextureFrench},
};

// "NotShown" is the first sentence, "%1" standing for the file's path; the others are the
// reasons that follow it, with their values for "%1", "%2" and "%3".
constexpr Text kPictureEnglish[] = {
    {"NotShown", C, "The picture \"%1\" cannot be shown."},
    {"NoPixels", C, "The picture's header gives it no pixels."},
    {"TooLarge", C, "The picture's header claims %1 x %2 pixels, more than %3 x %3."},
    {"EndsEarly", C, "The file ends before its picture is complete."},
    {"EndsInDx10Header", C, "The file ends inside its DX10 header."},
    {"Dx10Format", C, "The DX10 pixel format %1 cannot be shown."},
    {"NotDds", C, "The file does not begin with a DDS header."},
    {"TgaTooShort", C, "The file is too short for a TGA header."},
    {"CannotRead", C, "The file cannot be read: %1."},
    {"PictureTooLarge", C, "The picture claims %1 x %2 pixels, more than %3 x %3."},
    {"NotDecoded", C, "The picture cannot be decoded: %1."},
    {"LibraryRefused", C, "The imaging library cannot read the picture: %1"},
    {"NoMemory", C, "There is not enough memory for the picture."},
    {"UnknownKind", C, "Pictures of this kind cannot be shown."},
    {"PreviewFile", C,
     "The preview file \"tmp.png\" can be written neither in the program's folder nor in "
     "the cache folder."},
};
// German picture messages: the same 15 keys in the same order as the English table. Each keeps the
// placeholders of its English counterpart, so one set of values fills the message in any language.
constexpr Text kPictureGerman[] = {
    {"NotShown", C, "Das Bild \"%1\" kann nicht angezeigt werden."},
    {"NoPixels", C, "Laut Dateikopf hat das Bild keine Pixel."},
    {"TooLarge", C, "Laut Dateikopf hat das Bild %1 x %2 Pixel, mehr als %3 x %3."},
    {"EndsEarly", C, "Die Datei endet, bevor ihr Bild vollständig ist."},
    {"EndsInDx10Header", C, "Die Datei endet innerhalb ihres DX10-Kopfes."},
    {"Dx10Format", C, "Das DX10-Pixelformat %1 kann nicht angezeigt werden."},
    {"NotDds", C, "Die Datei beginnt nicht mit einem DDS-Kopf."},
    {"TgaTooShort", C, "Die Datei ist zu kurz für einen TGA-Kopf."},
    {"CannotRead", C, "Die Datei kann nicht gelesen werden: %1."},
    {"PictureTooLarge", C, "Das Bild gibt %1 x %2 Pixel an, mehr als %3 x %3."},
    {"NotDecoded", C, "Das Bild kann nicht dekodiert werden: %1."},
    {"LibraryRefused", C, "Die Bildbibliothek kann das Bild nicht lesen: %1"},
    {"NoMemory", C, "Für das Bild ist nicht genug Speicher frei."},
    {"UnknownKind", C, "Bilder dieser Art können nicht angezeigt werden."},
    {"PreviewFile", C,
     "Die Vorschaudatei \"tmp.png\" kann weder im Programmordner noch im Cache-Ordner "
     "geschrieben werden."},
};
// French picture messages, same keys and placeholders. TooLarge and PictureTooLarge name %3 twice,
// so one limit stands for both width and height: with %1 = 9000, %2 = 100 and %3 = 8192, the
// message ends "plus que 8192 x 8192".
constexpr Text kPictureFrench[] = {
    {"NotShown", C, "L'image \"%1\" ne peut pas être affichée."},
    {"NoPixels", C, "Selon son en-tête, l'image n'a aucun pixel."},
    {"TooLarge", C, "Selon son en-tête, l'image a %1 x %2 pixels, plus que %3 x %3."},
    {"EndsEarly", C, "Le fichier se termine avant que son image soit complète."},
    {"EndsInDx10Header", C, "Le fichier se termine dans son en-tête DX10."},
    {"Dx10Format", C, "Le format de pixels DX10 %1 ne peut pas être affiché."},
    {"NotDds", C, "Le fichier ne commence pas par un en-tête DDS."},
    {"TgaTooShort", C, "Le fichier est trop court pour un en-tête TGA."},
    {"CannotRead", C, "Le fichier ne peut pas être lu : %1."},
    {"PictureTooLarge", C, "L'image annonce %1 x %2 pixels, plus que %3 x %3."},
    {"NotDecoded", C, "L'image ne peut pas être décodée : %1."},
    {"LibraryRefused", C, "La bibliothèque d'images ne peut pas lire l'image : %1"},
    {"NoMemory", C, "Il n'y a pas assez de mémoire pour l'image."},
    {"UnknownKind", C, "Les images de ce type ne peuvent pas être affichées."},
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
