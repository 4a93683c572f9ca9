/*
 * Defines the shared sounds as inline constants, so that the sources that include this header use
 * one object for each sound.
 */
#pragma once

#include "platform/sound.h"

/// The sounds that the games share.
namespace tozaro::sounds {

inline const Sound mono_coin_select_snd{"sfx_selectchip"};
inline const Sound mono_chipplace{"sfx_chipplace"};
inline const Sound mono_button_snd{"mono_pro_timer_btnclick"};
inline const Sound mono_removechip{"sfx_removechip"};
// The string is what Sound is given, and it need not resemble the constant's name; changing one
// does not call for changing the other.
inline const Sound mono_noMre_bets_snd{"sfx_nomoregames"};
inline const Sound mono_lastChance_snd{"sfx_last_chance"};
inline const Sound mono_whl_rotation_snd{"sfx_simplerotation"};
inline const Sound mono_wheel_rotation_snd{"sfx_wheelspin"};
inline const Sound mono_wheel_complete_snd{"sfx_result"};
inline const Sound place_your_bets{"place_bet_sound"};
inline const Sound no_more_bets{"no_more_sound"};
inline const Sound Snd_Card_Wheel{"card_wheel_sound"};
inline const Sound Snd_Card_Win{"card_win_sound"};
inline const Sound click_sound{"clicksnd"};
// This constant and its string differ in more than spelling, so search for both when tracing a
// sound.
inline const Sound clear_sound{"for_lose_sound"};
inline const Sound coin_clickSnd{"coin_click_snd"};
inline const Sound tripple_coin_snd{"coin_sound"};
// Distinct from triple_wheel_end_snd below, which has a string of its own.
inline const Sound for_wheel_end_snd{"for_wheel_end"};
inline const Sound tripple_snd{"tripple_sound"};
inline const Sound triple_wheel_end_snd{"cling_sound"};
inline const Sound got_my_ticket{"got_my_ticket"};

} // namespace tozaro::sounds
