-- The sample application's main script. The library runs it at launch and
-- then the four data scripts in game/data, so the tables they define are
-- read only once the first frame has begun (the title fills itself in on
-- entering the screen). From here on the scripts own the screen; rounds
-- start through "Link" ("myAddScene"). The last data script hands the
-- loaded profile to Profile.begin, which checks it.

require("ui.widgets")
require("ui.profile")
require("ui.missions")
require("ui.round")
require("ui.dialogs")
require("ui.skills")
require("ui.title")
require("ui.keys")

Title.restoreSound()
Keys.install()
Round.startWatching()
Title.show()
