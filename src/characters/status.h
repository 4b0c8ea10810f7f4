// A character's standing at court. Four office codes carry it (`job`, `pjob`, `mjob`, `hjob`), and nearly every rule
// asks one of these questions of them: is this an official, a consort, a foreigner, a servant; may they be given a
// post; may they be sent elsewhere. Office levels count downward: 0 is a ruler, 97 to 99 no rank at all.
#pragma once

class person;

/// The highest-ranking of the four codes. `withoutm` leaves out consort posts and the title held through the spouse.
/// Asking clears a `job` that the office table does not know.
int tjob(person& p, bool withoutm = false);
/// The office level of the highest-ranking code.
int tjobl(person& p);
/// Holds some rank (level below 40).
bool ispowerful0(person& p);
/// Holds a high rank (level below 15).
bool ispowerful1(person& p);
/// A harem officer, the head of a great house, or an official above level 15.
bool isofficer(const person& p);
/// The character, a parent or a grandparent, living or dead, is such an officer.
bool isofficerfami(const person& p);
/// Serves the state. `withgen` counts army posts and military ranks; `onlycenter` leaves out the provinces.
bool isworker(const person& p, bool withgen, bool onlycenter);
/// The father, the mentor or the mother ranks above level 31.
bool isworkerfami0(const person& p);
/// `isworkerfami0` holds for the character or somewhere up the line of fathers or of mentors.
bool isworkerfami(const person& p);
/// May be given an office. `withage` demands 16 years; `withjian` admits people of low status.
bool canwork(const person& p, bool withage, bool withjian);
/// Holds a general's post or a military rank.
bool isgen(const person& p);
/// Serves in army 0 or army 1.
bool isinarmy(const person& p, int army);
/// The province this character governs; -1 for none.
int iscishi(const person& p);
/// Holds a post in the Hanlin academy.
bool ishanlin(const person& p);
/// A student of one of the three grades; `with180` also counts a prince's study companion.
bool isstudent(const person& p, bool with180);
/// A physician.
bool isdoc(const person& p);
/// A monk or a nun.
bool ismonk(const person& p);
/// A rebel or a rebel leader.
bool isrebel(const person& p);
/// A palace or household servant.
bool isemployee(const person& p);

/// Of low status: an entertainer or, unless `onlysinger`, a servant or an outcast. With `checkmasterhid` the player's
/// own people never count.
bool isjian(const person& p, bool onlysinger = false, bool checkmasterhid = false);
/// An entertainer or pupil who still belongs to the music house.
bool isqingyinfang(const person& p);
/// A consort; with `onlywife`, only one married to the present ruler.
bool ishougong(const person& p, bool onlywife = false);
/// A consort, or married into the ruling house.
bool ishougong1(const person& p);
/// Lives in the inner palace; `withjob5` also counts those confined there.
bool inhougong(const person& p, bool withjob5);
/// The consort who ranks next above this one; -1 for none.
int gethigherhougong(const person& p);
/// Belongs to the ruling house.
bool isro0(const person& p);
/// Belongs to the nobility outside the ruling house.
bool isro(const person& p);
/// The foreign nation (8 or 9) whose title the character holds; 0 for none.
int getfori(const person& p);
/// A foreigner. With `withpos`, foreign royal kin who live in the capital do not count.
bool isfori(const person& p, bool withpos);
/// Free to take part in ordinary life: not exiled, confined, in hiding or in revolt.
bool canact1(const person& p);
/// May be granted a title.
bool cancefeng(const person& p);

/// Is at place `tpos`; a frontier province and the realm beyond it count as one place.
bool pose0(const person& p, int tpos);
/// Is where `other` is, by the measure of `pose0`.
bool pose(const person& p, const person& other);
/// The office code `job0` does not tie its holder to a place; `withoutfori` ties the foreign courts to theirs.
bool canmove0(int job0, bool withoutfori);
/// Nothing the character holds ties them to a place.
bool canmove(const person& p, bool withoutfori);
/// May move away alone: no partner, parent, beloved or tied child would be left behind.
bool canmovewithfami(const person& p);
/// The first living servant at hand; palace servants count unless `only3006`. -1 for none.
int get3006(const person& p, bool only3006);
