#include "gui/native/native_texts.h"

#include <iterator>

#include "foundation/core/code_page.h"
#include "foundation/locale/messages.h"

namespace tarnwick {
namespace {

// In the order of NativeText: French, English, German, Spanish, Italian, Dutch.
constexpr const char* TEXTS[][LANGUAGE_COUNT] = {
    {"OK", "OK", "OK", "Aceptar", "OK", "OK"},
    {"Annuler", "Cancel", "Abbrechen", "Cancelar", "Annulla", "Annuleren"},
    {"Oui", "Yes", "Ja", "Sí", "Sì", "Ja"},
    {"Non", "No", "Nein", "No", "No", "Nee"},
    {"Réessayer", "Retry", "Wiederholen", "Reintentar", "Riprova", "Opnieuw"},
    {"Enregistrer", "Save", "Speichern", "Guardar", "Salva", "Opslaan"},
    {"Enregistrer sous", "Save As", "Speichern unter", "Guardar como", "Salva con nome",
     "Opslaan als"},
    {"Dossier :", "Folder:", "Ordner:", "Carpeta:", "Cartella:", "Map:"},
    {"Remonter", "Up", "Nach oben", "Subir", "Su", "Omhoog"},
    {"Nom du fichier :", "File name:", "Dateiname:", "Nombre:", "Nome file:", "Bestandsnaam:"},
    {"Type :", "File type:", "Dateityp:", "Tipo:", "Tipo file:", "Bestandstype:"},
    {"Ce dossier n'existe pas ou ne peut pas être lu :",
     "This folder does not exist or cannot be read:",
     "Dieser Ordner existiert nicht oder kann nicht gelesen werden:",
     "Esta carpeta no existe o no se puede leer:",
     "Questa cartella non esiste o non può essere letta:",
     "Deze map bestaat niet of kan niet worden gelezen:"},
    {"Impossible d'écrire ce fichier :", "This file cannot be written:",
     "Diese Datei kann nicht geschrieben werden:", "No se puede escribir este archivo:",
     "Impossibile scrivere questo file:", "Dit bestand kan niet worden geschreven:"},
};
static_assert(std::size(TEXTS) == static_cast<int>(NativeText::CANNOT_WRITE_FILE) + 1);

}  // namespace

String GetNativeText(NativeText text) {
  return FromUtf8(TEXTS[static_cast<int>(text)][MessageLanguage()]);
}

}  // namespace tarnwick
