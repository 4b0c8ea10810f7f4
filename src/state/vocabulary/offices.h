// The office codes that rules single out. A code stands in one of a character's four slots (`job`, `pjob`, `mjob`,
// `hjob`); the full table, with levels and capacities, is in offices/.
#pragma once

namespace Office {
// Outside the ranks
constexpr int outcast = -3; ///< Lives hidden, outside all society
constexpr int bondservant = -2; ///< Reduced to servitude by a sentence
constexpr int convict = -1; ///< Exiled or condemned; also written at death
constexpr int none = 0; ///< No office
constexpr int palaceDoctor = 1; ///< Physician of the palace
constexpr int courtAide = 2; ///< A minor attendant of the court
constexpr int palaceMaid = 3; ///< Servant of the inner palace
constexpr int doctor = 4; ///< Physician in the town
constexpr int eunuch = 5; ///< Eunuch of the inner palace
constexpr int musician = 6; ///< Entertainer of the music house (adults only)
constexpr int singer = 7; ///< Entertainer of the music house (adults only)
constexpr int dancer = 8; ///< Entertainer of the music house (adults only)
constexpr int monk = 9; ///< Monk or nun
constexpr int palaceGuard = 10; ///< Guard in attendance at the palace

// The court
constexpr int premier = 11; ///< Head of the Department of State Affairs; the first court office
constexpr int leftVicePremier = 12; ///< His first deputy
constexpr int rightVicePremier = 13; ///< His second deputy
constexpr int secretariatHead = 24; ///< Head of the Secretariat
constexpr int chancelleryHead = 37; ///< Head of the Chancellery
constexpr int personnelMinister = 48; ///< Head of department 4
constexpr int revenueMinister = 62; ///< Head of department 6
constexpr int ritesMinister = 77; ///< Head of department 9
constexpr int warMinister = 91; ///< Head of department 5
constexpr int justiceMinister = 105; ///< Head of department 7, the law court
constexpr int worksMinister = 119; ///< Head of department 8
constexpr int chiefCensor = 133; ///< Head of department 10, the censors
constexpr int censorateClerk = 137; ///< Last of the censorate's own staff
constexpr int palaceCensor = 138; ///< A censor of the palace
constexpr int lastCensor = 139; ///< An investigating censor; the last office of the censorate
constexpr int leftGuardGeneral = 140; ///< Head of the left guard; the first office of the guards
constexpr int rightGuardGeneral = 153; ///< Head of the right guard
constexpr int lastGuardOfficer = 165; ///< The last office of the guards
constexpr int highCourtHead = 166; ///< Head of department 11, the second court
constexpr int lastDepartmentOffice = 173; ///< The last office of the second court
constexpr int grandTutor = 174; ///< The ruler's tutor
constexpr int juniorTutor = 175; ///< The tutor's second
constexpr int lecturer = 176; ///< Lectures to the ruler
constexpr int reader = 177; ///< Reads with the ruler
constexpr int collator = 178; ///< The last working post outside the departments
constexpr int graduate = 179; ///< Has passed the examinations and awaits a post
constexpr int disciple = 180; ///< A scholar's private pupil
constexpr int academyHead = 188; ///< Head of department 12, the academy
constexpr int firstGradeStudent = 189; ///< Student of the academy's highest school
constexpr int secondGradeStudent = 190; ///< Student of its second school
constexpr int thirdGradeStudent = 191; ///< Student of its third school
constexpr int householdHead = 192; ///< Head of department 14, the imperial household
constexpr int steward = 193; ///< Steward of the player's household
constexpr int householdAide = 194; ///< The last office of the imperial household
constexpr int regent = 196; ///< Stands above the law; the protector's office
constexpr int hanlinScholar = 197; ///< Scholar of the Hanlin Academy
constexpr int hanlinZitherMaster = 198; ///< Teaches music at the Hanlin Academy
constexpr int hanlinDanceMaster = 199; ///< Teaches dance at the Hanlin Academy

// The provinces: a post is 100 x province + one of these
constexpr int governor = 200; ///< Head of a province
constexpr int deputyGovernor = 201; ///< His deputy
constexpr int chiefAdministrator = 202; ///< Third in a province
constexpr int provincialMarshal = 203; ///< Fourth in a province
constexpr int provincialRegistrar = 204; ///< The first of a province's single seats
constexpr int provincialClerk = 205; ///< A clerk of the province
constexpr int prefect = 219; ///< Head of a prefecture
constexpr int magistrate = 220; ///< Head of a county; top of the county ladder
constexpr int deputyMagistrate = 221; ///< His deputy
constexpr int countyClerk = 222; ///< Foot of the county ladder; the last post of a province
constexpr int firstGovernor = 300; ///< Governor of province 1
constexpr int lastGovernor = 1100; ///< Governor of province 9
constexpr int lastProvincial = 1999; ///< Upper bound of the provincial codes

// The armies
constexpr int firstArmyCommander = 2000; ///< Commander of army 0
constexpr int firstArmyGeneral = 2001; ///< His deputy
constexpr int firstArmyColonel = 2002; ///< A senior officer of army 0
constexpr int firstArmyCaptain = 2003; ///< A junior officer of army 0
constexpr int secondArmyCommander = 2100; ///< Commander of army 1
constexpr int secondArmyGeneral = 2101; ///< His deputy
constexpr int secondArmyColonel = 2102; ///< A senior officer of army 1
constexpr int secondArmyCaptain = 2103; ///< A junior officer of army 1
constexpr int lastArmy = 2299; ///< Upper bound of the army codes

// Callings and service
constexpr int courtPhysician = 3003; ///< The great physician
constexpr int merchant = 3005; ///< A trader's status, which passes to spouse and children
constexpr int servant = 3006; ///< Household servant
constexpr int captive = 3008; ///< A prisoner kept in the player's household
constexpr int tavernKeeper = 3009; ///< Keeper of the great wine house
constexpr int abbot = 3010; ///< Head of the temple
constexpr int musicHouseMaster = 3011; ///< Master of the music house
constexpr int curioDealer = 3012; ///< Keeper of the treasure shop
constexpr int musicPupil = 3013; ///< Pupil of the music house, a musician at 18
constexpr int singingPupil = 3014; ///< Pupil of the music house, a singer at 18
constexpr int dancePupil = 3015; ///< Pupil of the music house, a dancer at 18
constexpr int firstRebelLeader = 3100; ///< Leads rebel army 0
constexpr int firstRebel = 3101; ///< Follows him
constexpr int secondRebelLeader = 3110; ///< Leads rebel army 1
constexpr int secondRebel = 3111; ///< Follows him

// The foreign realms
constexpr int firstRealmKing = 3200; ///< Ruler of the first foreign realm
constexpr int firstRealmPrince = 3201; ///< His son
constexpr int firstRealmPrincess = 3202; ///< His daughter
constexpr int firstRealmHeir = 3203; ///< His chosen heir
constexpr int firstRealmGeneral = 3204; ///< Commander of his army
constexpr int firstRealmQueen = 3205; ///< His consort
constexpr int firstRealmHostage = 3206; ///< A prince who lives abroad, or was fetched from outside to rule
constexpr int firstRealmNoble = 3207; ///< Royal kin
constexpr int firstRealmOfficer = 3208; ///< An officer of his army
constexpr int firstRealmRegent = 3209; ///< Rules in the king's name
constexpr int firstRealmOldQueen = 3210; ///< A former ruler's consort
constexpr int secondRealmKing = 3300; ///< Ruler of the second foreign realm
constexpr int secondRealmPrince = 3301; ///< His son
constexpr int secondRealmPrincess = 3302; ///< His daughter
constexpr int secondRealmHeir = 3303; ///< His chosen heir
constexpr int secondRealmGeneral = 3304; ///< Commander of his army
constexpr int secondRealmQueen = 3305; ///< His consort
constexpr int secondRealmHostage = 3306; ///< A prince who lives abroad, or was fetched from outside to rule
constexpr int secondRealmNoble = 3307; ///< Royal kin
constexpr int secondRealmOfficer = 3308; ///< An officer of his army
constexpr int secondRealmRegent = 3309; ///< Rules in the king's name
constexpr int secondRealmOldQueen = 3310; ///< A former ruler's consort
constexpr int farForeigner = 3400; ///< Of a people beyond both realms; the rank that ends the informant's reports

// Honorary ranks: the base plus the level of the office left
constexpr int civilHonour = 4000; ///< Base of the civil ranks
constexpr int militaryHonour = 4030; ///< Base of the military ranks; itself the lowest civil one
constexpr int lastHonour = 4060; ///< The lowest military rank

// The ruling house
constexpr int royalPrincess = 5000; ///< The player's title
constexpr int empressDowager = 5001; ///< Mother or widow of a ruler
constexpr int dowagerConsort = 5002; ///< A late ruler's consort (adults only)
constexpr int ruler = 5003; ///< The emperor
constexpr int empress = 5004; ///< The ruler's wife (adults only)
constexpr int nobleConsort = 5005; ///< A consort of high rank (adults only)
constexpr int consort = 5006; ///< A consort of low rank (adults only)
constexpr int royalConsort = 5007; ///< The player's husband
constexpr int crownPrince = 5008; ///< The ruler's chosen heir
constexpr int crownPrincess = 5009; ///< His wife
constexpr int prince = 5010; ///< A ruler's son
constexpr int princess = 5011; ///< A ruler's daughter
constexpr int princeSpouse = 5012; ///< A prince's wife
constexpr int princessSpouse = 5013; ///< A princess's husband
constexpr int clansman = 5014; ///< Kin of the ruling house
constexpr int clansmanSpouse = 5015; ///< Married to such kin
constexpr int disownedPrince = 5016; ///< A ruler's son made a commoner
constexpr int disownedPrincess = 5017; ///< A ruler's daughter made a commoner
constexpr int firstDignity = 5020; ///< The first of the highest honorary dignities
constexpr int lastDignity = 5026; ///< The last and weightiest of them
constexpr int favourite = 5027; ///< The player's acknowledged lover (adults only)
constexpr int elderPrincess = 5028; ///< A ruler's sister
constexpr int elderPrincessSpouse = 5029; ///< Her husband
constexpr int commanderyPrincess = 5030; ///< The highest granted title of a woman
constexpr int countyPrincess = 5031; ///< A granted title of a woman
constexpr int stateLady = 5032; ///< First rank of titled ladies
constexpr int commanderyLady = 5033; ///< Second rank of titled ladies
constexpr int commanderyMistress = 5034; ///< Third rank of titled ladies
constexpr int countyMistress = 5035; ///< Fourth rank of titled ladies
constexpr int villageMistress = 5036; ///< Fifth rank of titled ladies
constexpr int lifeDuke = 5037; ///< A peerage for one life
constexpr int lifeMarquis = 5038; ///< A lesser peerage for one life
constexpr int grandRoyalPrincess = 5039; ///< The player's title under a later ruler
constexpr int grandRoyalConsort = 5040; ///< Her husband
constexpr int grandPrincess = 5041; ///< A ruler's aunt
constexpr int grandPrincessSpouse = 5042; ///< Her husband

// The titled houses
constexpr int housePrince = 5100; ///< Head of a princely house
constexpr int housePrinceSpouse = 5101; ///< The head's spouse
constexpr int housePrinceHeir = 5102; ///< The heir
constexpr int housePrinceHeirSpouse = 5103; ///< The heir's spouse
constexpr int housePrinceWidow = 5104; ///< The late head's widow
constexpr int duke = 5200; ///< Head of a ducal house
constexpr int dukeSpouse = 5201; ///< The head's spouse
constexpr int dukeHeir = 5202; ///< The heir
constexpr int dukeHeirSpouse = 5203; ///< The heir's spouse
constexpr int dukeWidow = 5204; ///< The late head's widow
constexpr int marquis = 5300; ///< Head of a marquis's house
constexpr int marquisSpouse = 5301; ///< The head's spouse
constexpr int marquisHeir = 5302; ///< The heir
constexpr int marquisHeirSpouse = 5303; ///< The heir's spouse
constexpr int marquisWidow = 5304; ///< The late head's widow
constexpr int earl = 5400; ///< Head of a earl's house
constexpr int earlSpouse = 5401; ///< The head's spouse
constexpr int earlHeir = 5402; ///< The heir
constexpr int earlHeirSpouse = 5403; ///< The heir's spouse
constexpr int earlWidow = 5404; ///< The late head's widow
} // namespace Office

/// The departments of the court, as `dns::getjobt` numbers them.
namespace Department {
constexpr int stateAffairs = 1; ///< Department of State Affairs
constexpr int secretariat = 2; ///< Drafts the edicts
constexpr int chancellery = 3; ///< Reviews the edicts
constexpr int personnel = 4; ///< Ministry of Personnel
constexpr int war = 5; ///< Ministry of War
constexpr int revenue = 6; ///< Ministry of Revenue
constexpr int justice = 7; ///< Ministry of Justice, the law court
constexpr int works = 8; ///< Ministry of Works
constexpr int rites = 9; ///< Ministry of Rites
constexpr int censorate = 10; ///< The censors
constexpr int highCourt = 11; ///< The second court
constexpr int academy = 12; ///< The imperial academy
constexpr int guards = 13; ///< The capital's guards
constexpr int household = 14; ///< The imperial household
constexpr int hanlin = 17; ///< The two Hanlin attendants
} // namespace Department
