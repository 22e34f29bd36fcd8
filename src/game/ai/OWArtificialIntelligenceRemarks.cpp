// What NPCs say. Every request to speak comes here: a remark may be forbidden for a while or for good,
// held back indoors or while another is spoken, or be of the wrong group for the speaker. Whether it is
// said or not, the caller may ask to be told when it is over.
#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/sound/OWSound.h"
#include "zelibng/base/ZEError.h"

#include <array>

using namespace OWBrainToolbox;

namespace {

using Flag = OWsayFlag;
using Scope = OWforbidScope;

// Scoped enums do not convert to integers by themselves, so these overloads give the raw bits for
// masks.
constexpr uint16_t Bit(Flag flag)
{
    return static_cast<uint16_t>(flag);
}
constexpr uint16_t Bit(Scope scope)
{
    return static_cast<uint16_t>(scope);
}

constexpr uint32_t kRemarkCount = 120;
// The remark numbers fall into three ranges: soldiers below this, civilians from here up to
// kFirstVip, and VIPs from there on. Say tests the highest range first and depends on this order.
constexpr uint32_t kFirstCivilian = static_cast<uint32_t>(OWremark::FirstCivilian);
constexpr uint32_t kFirstVip = static_cast<uint32_t>(OWremark::FirstVip);
constexpr uint16_t kScreenFrames = 100;
constexpr uint16_t kForbidFrames = 200;
constexpr uint16_t kPainForbidFrames = 10;
constexpr uint16_t kHiccupActorFrames = 1000;
constexpr uint32_t kPainRemark = 29;
constexpr uint32_t kHiccupRemark = 36;
constexpr uint32_t kVariantCount = 3;

// Why a remark was not said, as the log records it.
enum class Refusal : uint16_t
{
    Blip = 0,
    ForbiddenByScript = 1,
    TimedForbid = 2,
    InsideBuilding = 3,
    AlreadySpeaking = 4,
    // From here on the codes mean a remark of the wrong group. Say compares with >= against this
    // value, so reasons of another sort must stay below it.
    VipRemarkForSoldier = 5,
    VipRemarkForCivilian = 6,
    CivilianRemarkForSoldier = 7,
    CivilianRemarkForVip = 8,
    SoldierRemarkForCivilian = 9,
    SoldierRemarkForVip = 10,
};

// Indexed directly by the remark number, so the order of the entries matters and nothing may be
// inserted in the middle.
const std::array<const char*, kRemarkCount> kRemarkTexts = {
    "Ca va?",
    "Leve-toi!",
    "Il est mort!",
    "Declinez votre identite! ",
    "Halte!",
    "Defends-toi !",
    "Allez, viens!",
    "Hahaaaaa!",
    "Gibier de Potence!",
    "A l'assaut!",
    "Un de moins!",
    "Il est trop fort !",
    "Sire!",
    "Sire, un cadavre, Sire!",
    "Sire, des ennemis, Sire!",
    "Sire, un probleme, Sire !",
    "Sire, un garde manque a l'appel, Sire!",
    "Sire, la-bas, Sire!",
    "Sire, A vos ordres, Sire!",
    "Sire, il n'y a rien, Sire!",
    "Sire, je...",
    "O\xEF\xBF\xBD"
    " est-il?",
    "Je ne le trouve pas!",
    "O\xEF\xBF\xBD"
    " etais-tu?  ",
    "L'officier te demande!\t\t\t\t\t\t\t\t\t\t\t\t\t\t",
    "Bon sang de guepe!\t\t\t\t\t\t\t\t\t\t\t\t\t\t",
    "Au secours! Sortez-moi d'ici!\t\t\t\t\t\t\t\t\t\t\t\t\t\t",
    "Aidons-les!",
    "Qu'est-ce ?",
    "Ouille!",
    "Ahhhh...",
    " Alagrll mmf rgh",
    "Mohfefour!",
    "Qu'est-ce que c'est?",
    "Hmm! Ca c'est gentil!",
    "On ne boit pas en service !",
    " HUPS On ne boit pas HUPS pendant le s... HUPS service!",
    "Qui a lance ca?",
    "Encore ces gamins!",
    "Tu vas voir, chenapan !",
    "Ah, de l'or!",
    "Cet argent ne m'appartient pas!",
    "Eh! C'est a moi!",
    "Ah! C'est donc lui qui l'avait!",
    "C'est pas lui...",
    "Il faut que je retourne a mon poste...",
    "Allons chercher des secours!",
    "Qui va la?...",
    "Controle!",
    "J'en tiens un!",
    "Sire, il vous a insulte, Sire!",
    "Alerte!!! Alerte!!!",
    "A couvert! Ils ont des arcs!\t\t\t\t\t\t\t\t\t\t\t\t\t\t",
    "En ligne!",
    "Les archers, derriere!",
    "Montrez-moi ce que vous savez faire!",
    "Je vais vous montrer moi...",
    "Qu'est-ce qu'ils font, encore?",
    "Hkhmmmm!\t\t\t\t\t\t\t\t\t\t\t\t\t\t",
    "Halte !",
    "En avant, marche !",
    "Bande d'incapables !",
    "Qu' y a-t-il, Soldat?",
    "O\xEF\xBF\xBD"
    " ?",
    "Rompez!",
    "Soldat!",
    "Va voir par la",
    "A moi, la garde!",
    "Examinez les alentours! Execution!",
    "Trouvez-moi ce tire au flanc! Execution!",
    "Alors? On quitte son poste?",
    "Tu me feras trois jours!",
    "Soldats! A l'attaaaaque!!!",
    "J'ai plus de fleches!\t\t\t\t\t\t\t\t\t\t\t\t\t\t",
    "hahaha",
    "Alors ca ressemble a ca?",
    "Bon sang! Il a disparu!",
    "J'y vais!",
    "Oh, le pauvre!",
    "Mais il est mort!",
    "Eh, le garde! ",
    "Y sont passes par la!",
    "Qu'il est beau!",
    "A l'aide!",
    "Pitie!",
    "hennnfff",
    "Oh, merci, merci",
    "C'est affreux, affreux",
    "Une bonne chopine, ca rechauffe...",
    "Non, ca me ferait perdre la tete...",
    "Tiens? Elle a fini par en attraper un?",
    "Mais qui a fait ca?",
    "Oh, le vilain petit garcon!",
    "Au secours, des guepes!",
    "Arretes, mon mari va t'entendre!",
    "Quelle bande de brutes!",
    "Oh! Quelle chance!",
    "L'argent ne fait pas le bonheur...",
    "L'aumone, mon bon seigneur, l'aumone!",
    "Merci bien! Je vais vous dire...",
    "Encore quelques sous, monseigneur?",
    "Mon dernier conseil...",
    "Oh, merci!",
    "Voila, voila",
    "C'etait pas moi",
    "Tu m'attraperas pas!",
    "Qu'on l'echarpe!",
    "Ahhh! Poussez-vous, bande d'incapables!",
    "Je vais t'ecraser!",
    "Argh!",
    "Noir tout est si  noir",
    "Ca fait mal, hein?",
    "Je ne vais pas te tuer tout de suite...",
    "Pff trop facile",
    "Une bataille! Qu'on me donne une bataille!",
    "De la biere Tiede! Je ferait fouetter cet impudent!",
    "Ah! Quelle idee grotesque!",
    "Une pomme? J'ai demande du CHEVREUIL que diable!",
    "Des guepes? Hmm C'est une idee...",
    "Hmm Si un serviteur la ramasse, je le ferais fouetter..",
};

// The remarks said without any forbid afterwards: reports, orders and cries that must come each time.
bool IsNeverForbidden(uint32_t remark)
{
    if (remark >= 12 && remark <= 24)
        return true;
    if (remark >= 57 && remark <= 60)
        return true;
    if (remark >= 62 && remark <= 72)
        return true;
    if (remark >= 98 && remark <= 102)
        return true;
    switch (remark) {
    case 30:
    case 31:
    case 50:
    case 77:
    case 84:
    case 85:
    case 109:
    case 110: return true;
    default: return false;
    }
}

// Keeps the low 16 bits, so 65541 becomes 5. Forbids are stored and checked through this same
// function, which keeps the two comparable.
uint16_t LowCreationNumber(const OWElementActorNPC* npc)
{
    return static_cast<uint16_t>(npc->GetCreationNumber() & 0xFFFF);
}

// Without a counter the time stands at 0.
uint32_t Frame()
{
    return OWArtificialIntelligence::mpUniversalFrameCounter
               ? *OWArtificialIntelligence::mpUniversalFrameCounter
               : 0;
}

}   // namespace

// Any number past the table gives the dotted text instead of reading beyond its end.
const char* OWArtificialIntelligence::RemarkToString(OWremark remark)
{
    const auto number = static_cast<uint32_t>(remark);
    return number < kRemarkCount ? kRemarkTexts[number] : " ........... ";
}

// Takes a remark through its checks, then plays it, shows it and forbids its repetition. On a
// refusal the caller's talk event is still raised, so a brain waiting for the end of its remark
// does not hang. That event runs Think inside this call, so the owner's state may have changed
// when Say returns.
void OWArtificialIntelligence::Say(OWremark remark, uint16_t flags)
{
    OWElementActorNPC* npc = mpBrainOwner;
    const auto number = static_cast<uint32_t>(remark);
    // Logged for every request, before any check; a refused remark gets a second line with the
    // reason.
    RegisterLogLine(OWlogLineType::Said, static_cast<uint16_t>(number));

    const auto refuse = [&](Refusal code) {
        const auto value = static_cast<uint16_t>(code);
        // Wrong group refusals come after the remark has been noted as current, so that must be
        // undone. The earlier refusals leave it alone, because it may belong to a remark still
        // being spoken.
        if (code >= Refusal::VipRemarkForSoldier) {
            mCurrentRemark = OWremark::None;
            muwCurrentRemarkFlags = 0;
        }
        // These two tell the caller before they note the refusal.
        if (code == Refusal::CivilianRemarkForVip || code == Refusal::SoldierRemarkForCivilian) {
            InformAIOnFinishedRemark(flags);
            RegisterLogLine(OWlogLineType::NotSaid, value);
            return;
        }
        RegisterLogLine(OWlogLineType::NotSaid, value);
        InformAIOnFinishedRemark(flags);
    };

    if (npc->mbBlip)
        return refuse(Refusal::Blip);
    // A script's ban comes before the timed one and has no flag to get round it.
    if (mlistNeverSayRemarks.Find(remark) >= 0)
        return refuse(Refusal::ForbiddenByScript);
    if (!(flags & Bit(Flag::IgnoreTimedForbids)) && IsRemarkForbidden(remark))
        return refuse(Refusal::TimedForbid);
    if (!(flags & Bit(Flag::InsideBuilding)) && npc->IsInsideBuilding())
        return refuse(Refusal::InsideBuilding);
    int variant = -1;
    if (flags & Bit(Flag::NextVariant)) {
        // Steps through 0, 1 and 2 and back to 0, so that successive remarks differ. Without the
        // flag the variant stays -1 and none is asked for.
        muwCurrentSpeechVariant = static_cast<uint16_t>((muwCurrentSpeechVariant + 1) % kVariantCount);
        variant = muwCurrentSpeechVariant;
    }
    // Only a caller with the Interrupt flag may cut off a remark; its sound is stopped before the
    // new one takes its place.
    if (mCurrentRemark != OWremark::None) {
        if (!(flags & Bit(Flag::Interrupt)))
            return refuse(Refusal::AlreadySpeaking);
        if (OWSound::mpSound)
            OWSound::mpSound->StopExclamation(npc);
    }
    const ZEGeoPoint2D where = npc->mSprite.mpointMapPosition;
    // Must be set before PlayExclamation, which may report the end of the remark before it
    // returns.
    mCurrentRemark = remark;
    muwCurrentRemarkFlags = flags;

    const uint32_t voice = npc->GetSpeechID();
    // An NPC without a voice makes no sound and skips the group checks, but its remark is still
    // shown and forbidden as usual.
    if (voice != 0) {
        const bool script = (flags & Bit(Flag::FromScript)) != 0;
        const unsigned x = ZENarrow<uint16_t>(where.x);
        const unsigned y = ZENarrow<uint16_t>(where.y);
        const bool soldier = IsSoldier(npc);
        OWexclamationGroup group = OWexclamationGroup::NPC;
        // Counted from the start of its range: the third civilian remark has index 2. Soldier
        // remarks start at 0 and keep their number.
        uint16_t index = static_cast<uint16_t>(number);
        if (number >= kFirstVip) {
            if (soldier && !npc->IsVIP()) {
                ZEError(false, __FILE__, __LINE__,
                        script ? "Script error: Trying to play VIP remark [%s] for non-VIP soldier at (%u,%u)"
                               : "AI error: Trying to play VIP remark [%s] for non-VIP soldier at (%u,%u)",
                        RemarkToString(remark), x, y);
                return refuse(Refusal::VipRemarkForSoldier);
            }
            // Only a speaker known to be a civilian is refused here. One that is neither soldier
            // nor civilian may say a VIP remark.
            if (!soldier && IsCivilian(npc) && !IsVipCivilian(npc)) {
                ZEError(false, __FILE__, __LINE__,
                        script
                            ? "Script error: Trying to play VIP remark [%s] for non-VIP civilian at (%u,%u)"
                            : "AI error: Trying to play VIP remark [%s] for non-VIP civilian at (%u,%u)",
                        RemarkToString(remark), x, y);
                return refuse(Refusal::VipRemarkForCivilian);
            }
            group = OWexclamationGroup::Vip;
            index = static_cast<uint16_t>(number - kFirstVip);
        } else if (number >= kFirstCivilian) {
            if (soldier) {
                ZEError(false, __FILE__, __LINE__,
                        script ? "Script error: Trying to play civilian remark [%s] for soldier at (%u,%u)"
                               : "AI error: Trying to play civilian remark [%s] for soldier at (%u,%u)",
                        RemarkToString(remark), x, y);
                return refuse(Refusal::CivilianRemarkForSoldier);
            }
            // Refused without an error message, unlike the other mismatch just above; it is only
            // logged.
            if (IsVipCivilian(npc))
                return refuse(Refusal::CivilianRemarkForVip);
            index = static_cast<uint16_t>(number - kFirstCivilian);
        } else {
            if (!soldier) {
                ZEError(false, __FILE__, __LINE__,
                        script ? "Script error: Trying to play soldier remark [%s] for civilian at (%u,%u)"
                               : "AI error: Trying to play soldier remark [%s] for civilian at (%u,%u)",
                        RemarkToString(remark), x, y);
                return refuse(Refusal::SoldierRemarkForCivilian);
            }
            // A VIP soldier is kept to the VIP range, although the remark would suit other
            // soldiers.
            if (npc->IsVIP())
                return refuse(Refusal::SoldierRemarkForVip);
        }
        // With the sound off the end comes back at once, inside this call.
        if (OWSound::mpSound)
            OWSound::mpSound->PlayExclamation(group, voice, index, variant, where, npc);
    }

    auto* shown = new OWscreenRemark;
    shown->muwFramesLeft = kScreenFrames;
    shown->mstrSpeaker = npc->mSprite.mstrMainProfile;
    shown->mRemark = remark;
    mlistScreenRemarks.InsertLast(shown);

    // These remarks are shown like the others but leave no forbid behind.
    if (IsNeverForbidden(number))
        return;
    // The pause depends on the remark. Cries of pain may come again soon, after 10 frames instead
    // of 200.
    if (number == kPainRemark) {
        ForbidRemark(remark, kPainForbidFrames, Bit(Scope::SameVoice));
    } else if (number == kHiccupRemark) {
        // Two forbids with different reach. Said at frame 5000, the remark is barred to the same
        // voice through 5200 and to this speaker through 6000.
        ForbidRemark(remark, kForbidFrames, Bit(Scope::SameVoice));
        ForbidRemark(remark, kHiccupActorFrames, Bit(Scope::SameActor));
    } else if (number == kFirstCivilian || number == kFirstCivilian + 1) {
        // The first two civilian remarks are barred to all soldiers and civilians, whatever their
        // voice.
        ForbidRemark(remark, kForbidFrames, Bit(Scope::EveryCivilian) | Bit(Scope::EverySoldier));
    } else {
        ForbidRemark(remark, kForbidFrames, Bit(Scope::SameVoice));
    }
}

// Records who spoke along with the remark, so that IsRemarkForbidden can later compare that
// speaker with the one who wants to speak.
void OWArtificialIntelligence::ForbidRemark(OWremark remark, uint16_t frames, uint16_t scope)
{
    const OWElementActorNPC* npc = mpBrainOwner;
    const bool soldier = IsSoldier(npc);
    // SameKind is settled now, from the speaker's kind, into one of the two wide scopes.
    // IsRemarkForbidden tests only those and does not know SameKind.
    if (scope & Bit(Scope::SameKind))
        scope |= soldier ? Bit(Scope::EverySoldier) : Bit(Scope::EveryCivilian);
    auto* forbid = new OWforbiddenRemark;
    forbid->mRemark = remark;
    forbid->muwScope = scope;
    forbid->mulVoice = npc->GetSpeechID();
    forbid->muwSpeakerNumber = LowCreationNumber(npc);
    forbid->mbSpeakerIsSoldier = soldier;
    forbid->mulExpiryFrame = Frame() + frames;
    mlistForbiddenRemarks.InsertLast(forbid);
}

// Answers whether a timed forbid hits this owner, and clears out expired ones on the way. One
// matching scope of one forbid is enough. The walk stops at the first hit, so expired entries
// further on stay until a later call.
bool OWArtificialIntelligence::IsRemarkForbidden(OWremark remark) const
{
    const OWElementActorNPC* npc = mpBrainOwner;
    const bool soldier = IsSoldier(npc);
    const uint32_t now = Frame();
    for (unsigned int i = 0; i < mlistForbiddenRemarks.Size();) {
        OWforbiddenRemark* forbid = mlistForbiddenRemarks[i];
        // A forbid still holds in its expiry frame itself: one set at 5000 for 200 frames goes at
        // 5201.
        if (forbid->mulExpiryFrame < now) {
            delete forbid;
            mlistForbiddenRemarks.Delete(i);
            // The index is not advanced, because the next entry has moved into the freed place.
            continue;
        }
        ++i;
        if (forbid->mRemark != remark)
            continue;
        const uint16_t scope = forbid->muwScope;
        // The voice number counts only together with the kind, so a soldier and a civilian with
        // the same number do not silence each other.
        if ((scope & Bit(Scope::SameVoice)) && forbid->mbSpeakerIsSoldier == soldier &&
            forbid->mulVoice == npc->GetSpeechID())
            return true;
        if ((scope & Bit(Scope::SameActor)) && forbid->muwSpeakerNumber == LowCreationNumber(npc))
            return true;
        if (!soldier && (scope & Bit(Scope::EveryCivilian)))
            return true;
        if (soldier && (scope & Bit(Scope::EverySoldier)))
            return true;
    }
    return false;
}

// Adds or lifts a lasting ban that no time limit ends. A remark is listed at most once, so a
// single call lifts the ban however often it was set.
void OWArtificialIntelligence::ForbidRemarkScript(OWremark remark, bool forbid)
{
    const int at = mlistNeverSayRemarks.Find(remark);
    if (forbid && at < 0)
        mlistNeverSayRemarks.InsertLast(remark);
    else if (!forbid && at >= 0)
        mlistNeverSayRemarks.Delete(static_cast<unsigned int>(at));
}

// Raises the talk event the caller asked for when a remark is over or was refused. At most one is
// raised, tested in the order 1, 2, 3, 0: with the flags for 1 and 0 both set, only EventMytalk1
// comes. Without any of them the brain hears nothing.
void OWArtificialIntelligence::InformAIOnFinishedRemark(uint16_t flags)
{
    OWstimulusType type = OWstimulusType::None;
    if (flags & Bit(Flag::ThinkMyTalk1))
        type = OWstimulusType::EventMytalk1;
    else if (flags & Bit(Flag::ThinkMyTalk2))
        type = OWstimulusType::EventMytalk2;
    else if (flags & Bit(Flag::ThinkMyTalk3))
        type = OWstimulusType::EventMytalk3;
    else if (flags & Bit(Flag::ThinkMyTalk0))
        type = OWstimulusType::EventMytalk0;
    else
        return;
    Think(type);
}
