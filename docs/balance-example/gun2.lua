-- The hero's own gun at level 2: it fires faster (JiNeng_t[6], XiaoMiBuQiang).
renwu_t.JiNeng_6_Lv = 2
