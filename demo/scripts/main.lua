-- The sample application's main script. The library runs it at launch and
-- then the four data scripts in game/data, so the tables they define are
-- read only once the first frame has begun (the title fills itself in on
-- entering the screen). From here on the scripts own the screen; rounds
-- start through "Link" ("myAddScene").

require("ui.widgets")
require("ui.missions")
require("ui.round")
require("ui.dialogs")
require("ui.title")

Title.restoreSound()
Title.show()
