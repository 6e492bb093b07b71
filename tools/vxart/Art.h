// The catalogue of the demo's art: every picture and sound that a window description stores,
// with where it goes, its format and how it is made.
#pragma once
#include "Raster.h"

#include <functional>
#include <string>
#include <vector>

struct Art {
    std::string name;      // file stem in demo/art
    std::string window;    // the window class whose description stores it
    std::string component; // the component and property that hold it
    std::string about;     // what it shows
    // A picture: its depth (1, 4, 8 or 24 bits), how it is drawn and the colours that must stay exact.
    int depth = 0;
    std::function<Picture()> draw;
    std::vector<Rgb> keys;
    // A sound: the sample rate (16-bit mono PCM) and its samples in -1 .. 1.
    int rate = 0;
    std::function<std::vector<float>()> synthesise;

    bool IsSound() const { return rate != 0; }
    std::string FileName() const { return name + (IsSound() ? ".wav" : ".bmp"); }
};
using ArtList = std::vector<Art>;

Art PictureArt(std::string name, std::string window, std::string component, std::string about, int depth,
               std::function<Picture()> draw, std::vector<Rgb> keys = {});
Art SoundArt(std::string name, std::string window, std::string component, std::string about, int rate,
             std::function<std::vector<float>()> synthesise);

// Each adds one window group's art, in catalogue order.
void AddLauncherArt(ArtList& list);
void AddSchemeArt(ArtList& list);
void AddSoundArt(ArtList& list);
void AddMaskArt(ArtList& list);
void AddObjectsFormArt(ArtList& list);
void AddControlArt(ArtList& list);
void AddPictureArt(ArtList& list);

const ArtList& Catalogue();
const Art* FindArt(const std::string& name);
// The file's bytes: a BMP file of the item's depth or a RIFF wave file.
std::vector<unsigned char> Render(const Art& art);
