# What whoever publishes the game has to supply. None of it is committed: pass it as -DNAME=value.
set(KESTRUNE_ANDROID_PACKAGE_ID "" CACHE STRING "The game's package id on Google Play")
set(KESTRUNE_IOS_APP_ID "" CACHE STRING "The game's id in the App Store")
set(KESTRUNE_GOOGLE_PLAY_HOST "" CACHE STRING "The host of Google Play's details pages")
set(KESTRUNE_APP_STORE_HOST "" CACHE STRING "The host of the App Store's review pages")

# The online scores screen
set(KESTRUNE_CONNECTIVITY_HOST "" CACHE STRING "A well-known web server, whose port 80 tells whether the device is online")
set(KESTRUNE_FACEBOOK_GRAPH_URL "" CACHE STRING "The HTTPS address of the Graph API, with its version")
set(KESTRUNE_FACEBOOK_APP_ID "" CACHE STRING "The game's Facebook application id")
set(KESTRUNE_FACEBOOK_CLIENT_TOKEN "" CACHE STRING "That application's client token, for the device login")
set(KESTRUNE_LEADERBOARD_URL "" CACHE STRING "The HTTPS address of the leaderboard service")
set(KESTRUNE_LEADERBOARD_ACCESS_KEY "" CACHE STRING "The game's access key there: 40 hexadecimal digits")
set(KESTRUNE_LEADERBOARD_SECRET_KEY "" CACHE STRING "The game's secret key there: 40 hexadecimal digits")
set(KESTRUNE_LEADERBOARD_ID "" CACHE STRING "The id of the leaderboard")
set(KESTRUNE_FACEBOOK_PAGE_LINK "" CACHE STRING "The page that a shared score links to")
set(KESTRUNE_SHARE_PICTURE_LINK "" CACHE STRING "The picture of a shared score")
set(KESTRUNE_STORE_PAGE_LINK "" CACHE STRING "The game's page in the Samsung Apps store")

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.cpp.in ${PROJECT_BINARY_DIR}/build_settings.cpp @ONLY)
