#pragma once
// Names of every persisted setting. Keys marked secure live in TARVO_UserDefault's store, all others in
// the engine's key-value store. Time values are whole minutes since the Unix epoch (TARVO_Clock).

// Application state and the user's switches.
inline constexpr char UDEF_FIRSTRUN[] = "UDEF_FIRSTRUN";                    // bool, default true
inline constexpr char LAST_VERSION_INSTALLED[] = "LAST_VERSION_INSTALLED";  // string, default "0.0"
inline constexpr char INSTALL_DATE[] = "INSTALL_DATE";                      // minutes, default 0
inline constexpr char UDEF_CAMPAIGN_ID[] = "UDEF_CAMPAIGN_ID";              // string, secure, default empty
// The value of "UDEF_CAMPAIGN_ID" that stands for an install from no campaign.
inline constexpr char kNoCampaignId[] = "-1";
inline constexpr char TIME_REMOTE_CONFIG[] = "TIME_REMOTE_CONFIG";          // minutes, default now
inline constexpr char MUSIC_DISABLED[] = "MUSIC_DISABLED";                  // bool, default false
inline constexpr char SFX_DISABLED[] = "SFX_DISABLED";                      // bool, default false
inline constexpr char INFORESET_ENABLED[] = "INFORESET_ENABLED";            // bool, default false
inline constexpr char GATE_WRONG_IN_A_ROW[] = "GATE_WRONG_IN_A_ROW";        // int, default 0
inline constexpr char GATE_SHUT_SECONDS_LEFT[] = "GATE_SHUT_SECONDS_LEFT";  // running seconds, default 0
inline constexpr char DEBUG_MODE[] = "DEBUG_MODE";                          // bool, stored only
inline constexpr char UDEF_USER_ENABLE_TRACK[] = "UDEF_USER_ENABLE_TRACK";  // bool, default true

// Popup scheduling.
inline constexpr char TIME_LAST_POPUP[] = "TIME_LAST_POPUP";                      // minutes, default 0
inline constexpr char ID_NEXT_POPUP[] = "ID_NEXT_POPUP";                          // int, default 0
inline constexpr char MINUTES_NEXT_POPUP_VOTE[] = "MINUTES_NEXT_POPUP_VOTE";      // minutes, default 0
inline constexpr char MINUTES_NEXT_POPUP_PROMO[] = "MINUTES_NEXT_POPUP_PROMO";    // minutes, default 0
inline constexpr char ACTIONS_GAME_LEFT_SESSION[] = "ACTIONS_GAME_LEFT_SESSION";  // int
inline constexpr char ACTIONS_GAME_LEFT_TOTAL[] = "ACTIONS_GAME_LEFT_TOTAL";      // int
inline constexpr char ISVOTED[] = "ISVOTED";                                      // bool, default false
inline constexpr char BANNER_DISABLED[] = "BANNER_DISABLED";                      // bool, default true
inline constexpr char BANNER_CLICKED[] = "BANNER_CLICKED";                        // bool, default false
inline constexpr char BANNER_SHOWED[] = "BANNER_SHOWED";                          // bool, default false

// House ads, remote configuration and tracking.
inline constexpr char ADV_IMAGES_DOWNLOADED[] = "ADV_IMAGES_DOWNLOADED";      // bool, default false
inline constexpr char STORE_IMAGES_DOWNLOADED[] = "STORE_IMAGES_DOWNLOADED";  // bool, default false
inline constexpr char DATACHECK_FILE_ADV[] = "DATACHECK_FILE_ADV";            // int, default 0
inline constexpr char DATACHECK_FILE_BANNER[] = "DATACHECK_FILE_BANNER";      // int, default 0
inline constexpr char DATACHECK_FILE_STORE[] = "DATACHECK_FILE_STORE";        // int, default 0
inline constexpr char POS_NEXT_ADV[] = "POS_NEXT_ADV";                        // int, default 0
inline constexpr char LINK_CURRENT_ADV[] = "LINK_CURRENT_ADV";                // string
inline constexpr char GROUP_TEST_AB[] = "GROUP_TEST_AB";                      // int, default 0
inline constexpr char UDEF_DOMAIN_SCRIPT[] = "UDEF_DOMAIN_SCRIPT";            // string
inline constexpr char UDEF_ENABLE_CUSTOM_AMPLTITUDE_ID[] = "UDEF_ENABLE_CUSTOM_AMPLTITUDE_ID";  // bool, default false
inline constexpr char UDEF_TRACK_ONLY_CAMPAIGN[] = "UDEF_TRACK_ONLY_CAMPAIGN";                  // bool, default false
inline constexpr char UDEF_TRACK_VOLUME_AMPLITUDE[] = "UDEF_TRACK_VOLUME_AMPLITUDE";            // int
inline constexpr char UDEF_TRACK_VOLUME_FIREBASE[] = "UDEF_TRACK_VOLUME_FIREBASE";              // int
inline constexpr char UDEF_TRACK_VOLUME_AMPLITUDE_ENABLED[] = "UDEF_TRACK_VOLUME_AMPLITUDE_ENABLED";  // bool, default true
inline constexpr char UDEF_TRACK_VOLUME_FIREBASE_ENABLED[] = "UDEF_TRACK_VOLUME_FIREBASE_ENABLED";    // bool, default true
inline constexpr char UDEF_USER_ID_AMPLITUDE[] = "UDEF_USER_ID_AMPLITUDE";            // string, secure, default empty
inline constexpr char UDEF_PREVIOUS_AMPLITUDE_ID[] = "UDEF_PREVIOUS_AMPLITUDE_ID";    // string, secure, default empty
inline constexpr char UDEF_RESET_AMPLITUDE_ID[] = "UDEF_RESET_AMPLITUDE_ID";          // int, secure, default 0
inline constexpr char UDEF_PENDING_ATTRIBUTION_DATA[] = "UDEF_PENDING_ATTRIBUTION_DATA";  // string, default empty
