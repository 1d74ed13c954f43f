/*
 * Turns the name of a task field into the number by which Microsoft Project knows it. A constant
 * table pairs each lower-case key with an index, and GetFieldConstant lowers the tag, searches the
 * table from the top and adds the index to kFirstTaskField. The table is fixed at compile time and
 * nothing here changes at run time, so calls need no order and cannot affect one another. Only the
 * listed spellings are known: a name that differs by a blank or a sign is not found.
 */
#include "charts/field_constants.h"

#include <algorithm>
#include <array>

#include "common/text.h"

namespace keldrin {
namespace {

// One row of the table. The rows look alphabetical but are not in strict string order: cost10
// stands after cost9, and baselinecost before baseline1cost. A binary search could therefore miss
// some of them. The array's size has to follow the number of rows. One row too many does not
// compile, while a size left too large fills the end with rows of an empty key and index 0, and an
// empty tag would then match and answer kFirstTaskField.
struct Field {
    // Has to be written in lower case, since the tag is lowered before the comparison and the key
    // is not; a key with a capital would never match. Signs count as well: cv and cv% are two
    // fields.
    std::string_view key;
    // An offset from kFirstTaskField, not a position in the table. Numbered fields do not run on
    // evenly, so it cannot be worked out from the name: cost3 has 108 but cost4 has 258. Zero is a
    // real index, that of work.
    int index;
};

// clang-format off
constexpr std::array<Field, 280> kFields{{
    {"actualcost", 7}, {"actualduration", 28}, {"actualfinish", 42}, {"actualovertimecost", 169},
    {"actualovertimework", 164}, {"actualstart", 41}, {"actualwork", 2}, {"acwp", 120},
    {"assignmentdelay", 366}, {"assignmentunits", 367}, {"baselinecost", 6}, {"baseline1cost", 484},
    {"baseline2cost", 495}, {"baseline3cost", 506}, {"baseline4cost", 517}, {"baseline5cost", 528},
    {"baseline6cost", 546}, {"baseline7cost", 557}, {"baseline8cost", 568}, {"baseline9cost", 579},
    {"baseline10cost", 590}, {"baselineduration", 27}, {"baseline1duration", 487},
    {"baseline2duration", 498}, {"baseline3duration", 509}, {"baseline4duration", 520},
    {"baseline5duration", 531}, {"baseline6duration", 549}, {"baseline7duration", 560},
    {"baseline8duration", 571}, {"baseline9duration", 582}, {"baseline10duration", 593},
    {"baselinefinish", 44}, {"baseline1finish", 483}, {"baseline2finish", 494},
    {"baseline3finish", 505}, {"baseline4finish", 516}, {"baseline5finish", 527},
    {"baseline6finish", 545}, {"baseline7finish", 556}, {"baseline8finish", 567},
    {"baseline9finish", 578}, {"baseline10finish", 589}, {"baselinestart", 43},
    {"baseline1start", 482}, {"baseline2start", 493}, {"baseline3start", 504},
    {"baseline4start", 515}, {"baseline5start", 526}, {"baseline6start", 544},
    {"baseline7start", 555}, {"baseline8start", 566}, {"baseline9start", 577},
    {"baseline10start", 588}, {"baselinework", 1}, {"baseline1work", 485}, {"baseline2work", 496},
    {"baseline3work", 507}, {"baseline4work", 518}, {"baseline5work", 529}, {"baseline6work", 547},
    {"baseline7work", 558}, {"baseline8work", 569}, {"baseline9work", 580}, {"baseline10work", 591},
    {"bcwp", 11}, {"bcws", 12}, {"confirmed", 110}, {"constraintdate", 18}, {"constrainttype", 17},
    {"contact", 112}, {"cost", 5}, {"cost1", 106}, {"cost2", 107}, {"cost3", 108}, {"cost4", 258},
    {"cost5", 259}, {"cost6", 260}, {"cost7", 261}, {"cost8", 262}, {"cost9", 263}, {"cost10", 264},
    {"costvariance", 9}, {"cpi", 537}, {"critical", 19}, {"cv", 83}, {"cv%", 539}, {"date1", 265},
    {"date2", 266}, {"date3", 267}, {"date4", 268}, {"date5", 269}, {"date6", 270}, {"date7", 271},
    {"date8", 272}, {"date9", 273}, {"date10", 274}, {"deadline", 437}, {"duration", 29},
    {"duration1", 103}, {"duration2", 104}, {"duration3", 105}, {"duration4", 275},
    {"duration5", 276}, {"duration6", 277}, {"duration7", 278}, {"duration8", 279},
    {"duration9", 280}, {"duration10", 281}, {"durationvariance", 30}, {"eac", 541},
    {"earlyfinish", 38}, {"earlystart", 37}, {"finish", 36}, {"finish1", 53}, {"finish2", 56},
    {"finish3", 59}, {"finish4", 62}, {"finish5", 65}, {"finish6", 283}, {"finish7", 285},
    {"finish8", 287}, {"finish9", 289}, {"finish10", 291}, {"finishslack", 439},
    {"finishvariance", 46}, {"fixedcost", 8}, {"fixedcostaccrual", 200}, {"flag1", 72},
    {"flag2", 73}, {"flag3", 74}, {"flag4", 75}, {"flag5", 76}, {"flag6", 77}, {"flag7", 78},
    {"flag8", 79}, {"flag9", 80}, {"flag10", 81}, {"flag11", 292}, {"flag12", 293}, {"flag13", 294},
    {"flag14", 295}, {"flag15", 296}, {"flag16", 297}, {"flag17", 298}, {"flag18", 299},
    {"flag19", 300}, {"flag20", 301}, {"freeslack", 21}, {"hyperlink", 217},
    {"hyperlinkaddress", 218}, {"hyperlinkhref", 220}, {"hyperlinksubaddress", 219}, {"id", 23},
    {"indicators", 205}, {"latefinish", 40}, {"latestart", 39}, {"linkedfields", 98}, {"name", 14},
    {"notes", 15}, {"number1", 87}, {"number2", 88}, {"number3", 89}, {"number4", 90},
    {"number5", 91}, {"number6", 302}, {"number7", 303}, {"number8", 304}, {"number9", 305},
    {"number10", 306}, {"number11", 307}, {"number12", 308}, {"number13", 309}, {"number14", 310},
    {"number15", 311}, {"number16", 312}, {"number17", 313}, {"number18", 314}, {"number19", 315},
    {"number20", 316}, {"objects", 97}, {"outlinecode1", 416}, {"outlinecode2", 418},
    {"outlinecode3", 420}, {"outlinecode4", 422}, {"outlinecode5", 424}, {"outlinecode6", 426},
    {"outlinecode7", 428}, {"outlinecode8", 430}, {"outlinecode9", 432}, {"outlinecode10", 434},
    {"outlinelevel", 85}, {"outlinenumber", 102}, {"overallocated", 225}, {"overtimecost", 168},
    {"overtimework", 163}, {"percentcomplete", 32}, {"percentworkcomplete", 33},
    {"physical%complete", 1119}, {"predecessors", 47}, {"preleveledfinish", 370},
    {"preleveledstart", 369}, {"priority", 25}, {"project", 84}, {"recurring", 129},
    {"regularwork", 166}, {"remainingcost", 10}, {"remainingduration", 31},
    {"remainingovertimecost", 170}, {"remainingovertimework", 165}, {"remainingwork", 4},
    {"resourcegroup", 113}, {"resourceinitials", 50}, {"resourcenames", 49}, {"resourcetype", 451},
    {"resume", 99}, {"spi", 538}, {"start", 35}, {"start1", 52}, {"start2", 55}, {"start3", 58},
    {"start4", 61}, {"start5", 64}, {"start6", 282}, {"start7", 284}, {"start8", 286},
    {"start9", 288}, {"start10", 290}, {"startslack", 438}, {"startvariance", 45}, {"status", 543},
    {"stop", 100}, {"subprojectfile", 26}, {"successors", 48}, {"summary", 92}, {"sv", 13},
    {"sv%", 540}, {"taskcalendar", 402}, {"tcpi", 542}, {"text1", 51}, {"text2", 54}, {"text3", 57},
    {"text4", 60}, {"text5", 63}, {"text6", 66}, {"text7", 67}, {"text8", 68}, {"text9", 69},
    {"text10", 70}, {"text11", 317}, {"text12", 318}, {"text13", 319}, {"text14", 320},
    {"text15", 321}, {"text16", 322}, {"text17", 323}, {"text18", 324}, {"text19", 325},
    {"text20", 326}, {"text21", 327}, {"text22", 328}, {"text23", 329}, {"text24", 330},
    {"text25", 331}, {"text26", 332}, {"text27", 333}, {"text28", 334}, {"text29", 335},
    {"text30", 336}, {"totalslack", 22}, {"type", 128}, {"uniqueid", 86},
    {"uniqueidpredecessors", 95}, {"uniqueidsuccessors", 96}, {"vac", 441}, {"wbs", 16},
    {"wbspredecessors", 449}, {"wbssuccessors", 450}, {"work", 0}, {"workvariance", 3},
}};
// clang-format on

}  // namespace

FieldId GetFieldConstant(std::string_view Tag) {
    // The projection compares the keys alone, and the whole key must be equal, so cost1 does not
    // match cost10. Were a key listed twice, the first row would win.
    const auto* field = std::ranges::find(kFields, AsciiLower(Tag), &Field::key);
    // Absence is judged by the end of the table and not by the index, as work has index 0 and
    // answers kFirstTaskField itself. The tag Cost10 becomes cost10, finds 264 and answers
    // kFirstTaskField + 264.
    return field == kFields.end() ? 0 : kFirstTaskField + field->index;
}

}  // namespace keldrin
