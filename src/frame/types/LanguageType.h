// The language ids of the text banks and of the language-specific fonts and pictures.
// Only English and the two Chinese scripts are ever chosen; the font rule of the labels
// still names Russian and Japanese.
#pragma once

enum class LanguageType {
    English = 0,
    SimpleChinese = 1,
    TraditionalChinese = 2,
    French = 3,
    German = 4,
    Russian = 5,
    Japanese = 6,
};
