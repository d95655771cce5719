// What the readers of files say in both languages: opening a file, the program's own
// function file and the PLA of logic tools. Each says what is wrong; the reader gives
// the line, and the front end names the file.
#pragma once

#include "texts/message.h"

namespace mincard {

// Opening: %1 the file's name as typed.
inline constexpr Phrase kFileNotRegular{
    "%1 не обычный файл: канал, устройство или папка не читаются",
    "%1 is not a regular file: a FIFO, a device or a folder is not read"};
// %2 the bound in bytes
inline constexpr Phrase kFileTooLarge{"файл %1 больше %2 байт",
                                      "the file %1 is larger than %2 bytes"};
// %2 the reason as the system gives it
inline constexpr Phrase kFileUnreadable{"файл %1 не читается: %2",
                                        "the file %1 cannot be read: %2"};
// %1 the file, %2 the line, %3 what is wrong there
inline constexpr Phrase kFileLine{"%1, строка %2: %3", "%1, line %2: %3"};

// The function file. %1 its first line as the program writes it.
inline constexpr Phrase kNotAFunctionFile{
    "файл не начинается строкой «%1»: это не файл функции",
    "the file does not begin with “%1”: it is not a function file"};
// %1 the version of the file, %2 the version this program reads
inline constexpr Phrase kNewerFunctionFile{
    "файл версии %1, а программа читает версию %2; нужна более новая программа",
    "the file is of version %1 and this program reads version %2; a newer program is needed"};
// %2 the keys
inline constexpr Phrase kUnknownKey{"неизвестный ключ %1; в файле функции бывают %2",
                                    "unknown key %1; a function file holds %2"};
inline constexpr Phrase kKeyTwice{"ключ %1 указан дважды", "the key %1 is given twice"};
inline constexpr Phrase kKeyMissing{"в файле нет строки %1", "the file has no line %1"};
inline constexpr Phrase kNoValueOfKey{"у ключа %1 нет значения", "the key %1 has no value"};
inline constexpr Phrase kFileVars{
    "число переменных %1 вне диапазона; допустимы целые от 1 до 8",
    "the number of variables %1 is out of range; allowed are whole numbers from 1 to 8"};
inline constexpr Phrase kFileColumnSign{
    "в столбце %1 знак %2; допустимы 0, 1 и - (значение не важно)",
    "the column %1 holds %2; allowed are 0, 1 and - (the value does not matter)"};
// %1 the length, %2 the variables, %3 the length they need
inline constexpr Phrase kFileColumnLength{"в столбце %1 знаков, а для %2 переменных нужно %3",
                                          "the column has %1 signs, and %2 variables need %3"};
inline constexpr Phrase kFileForm{"форма %1 неизвестна; допустимы dnf и cnf",
                                  "the form %1 is unknown; allowed are dnf and cnf"};
// %2 the highest number
inline constexpr Phrase kFileNumber{"номер %1 не подходит; допустимы целые от 0 до %2",
                                    "the number %1 does not fit; allowed are whole numbers from 0 "
                                    "to %2"};
// %2 the column's own number
inline constexpr Phrase kNumberNotOfColumn{"номер %1 не совпадает со столбцом, у которого номер %2",
                                           "the number %1 is not that of the column, which is %2"};
inline constexpr Phrase kNumberOfNoColumn{
    "номер %1 у столбца, у которого номера нет (в нём есть строки, где значение не важно, или "
    "переменных больше 5)",
    "the number %1 is given for a column that has none (it has rows where the value does not "
    "matter, or more than 5 variables)"};

// The PLA. %1 the keyword as written.
inline constexpr Phrase kPlaKeywordTwice{"%1 указан дважды", "%1 is given twice"};
inline constexpr Phrase kPlaInputs{".i %1 не подходит; допустимы целые от 1 до 8",
                                   ".i %1 does not fit; allowed are whole numbers from 1 to 8"};
// %2 the most outputs read
inline constexpr Phrase kPlaOutputs{".o %1 не подходит; допустимы целые от 1 до %2",
                                    ".o %1 does not fit; allowed are whole numbers from 1 to %2"};
inline constexpr Phrase kPlaCubeCountText{".p %1 не целое число", ".p %1 is not a whole number"};
inline constexpr Phrase kPlaType{".type %1 не читается; допустимы f, fd, r, fr, dr и fdr",
                                 ".type %1 is not read; allowed are f, fd, r, fr, dr and fdr"};
inline constexpr Phrase kPlaKeyword{
    "ключевое слово %1 не читается; читаются .i, .o, .ilb, .ob, .p, .type и .e",
    "the keyword %1 is not read; read are .i, .o, .ilb, .ob, .p, .type and .e"};
inline constexpr Phrase kPlaKeywordAfterCubes{"%1 после кубов: он должен стоять перед ними",
                                              "%1 after the cubes: it must come before them"};
// %1 .ilb or .ob, %2 the names it gives, %3 .i or .o, %4 the number that gives
inline constexpr Phrase kPlaNames{"%1 называет %2, а %3 %4", "%1 names %2, and %3 says %4"};
inline constexpr Phrase kPlaCubeBeforeSizes{"куб до строк .i и .o: сначала пишется их число",
                                            "a cube before .i and .o: their numbers come first"};
inline constexpr Phrase kPlaNoInputs{"в файле нет строки .i", "the file has no line .i"};
// %1 the signs, %2 their count, %3 .i, %4 .o, %5 the count they need
inline constexpr Phrase kPlaCubeLength{"в кубе %1 знаков %2, а .i %3 и .o %4 требуют %5",
                                       "the cube %1 has %2 signs, and .i %3 with .o %4 need %5"};
inline constexpr Phrase kPlaInputSign{"во входах куба %1 знак %2; допустимы 0, 1 и -",
                                      "the inputs of the cube %1 hold %2; allowed are 0, 1 and -"};
inline constexpr Phrase kPlaOutputSign{
    "в выходах куба %1 знак %2; допустимы 0, 1, - и ~",
    "the outputs of the cube %1 hold %2; allowed are 0, 1, - and ~"};
// %1 the row, %2 the output
inline constexpr Phrase kPlaOnAndOff{
    "строка %1 выхода %2 и в единицах, и в нулях функции",
    "row %1 of output %2 is both in the on-set and in the off-set"};
// %1 the count that .p gives, %2 the cubes
inline constexpr Phrase kPlaCubeCount{".p %1, а кубов в файле %2",
                                      ".p says %1, and the file holds %2 cubes"};

}  // namespace mincard
