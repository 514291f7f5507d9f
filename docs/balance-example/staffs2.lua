-- Two staffs circling the hero instead of one (JiNeng_t[23], BaoDongJiaYa, level 2).
renwu_t.JiNeng_23_Lv = 2
