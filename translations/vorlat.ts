<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="zh_CN">
<context>
    <name>ChartMath</name>
    <message>
        <source>尚无抛掷结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛掷次数太少：还不能判断点数之和是否符合理论概率。多抛几次再看。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这枚骰子做了手脚：%1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>像这样的骰子，要抛一百万次以上才看得出来；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这枚骰子做了手脚：点数%1的机会是 %2，不是 1/6。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>像这样的骰子要抛多少次才看得出来，正在计算……</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每个点数预期出现 %1 次。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每个点数预期出现约 %1 次。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>约 %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不到 0.1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡方检验：卡方值 %1，自由度 %2，%3。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公平的骰子每抛 %1 次算一组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公平的骰子一起抛 %1 次算一组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1，100 组里大约有 %2 组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1，1000 组里只有大约 %2 组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1，1000 组里还不到 1 组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这很平常，看不出骰子不公平。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这很平常，看不出这枚骰子不公平。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这样的结果少见，骰子可能不公平。但公平的骰子偶尔也会这样：再抛一轮，看看是否还这样。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这样的结果非常少见：公平的骰子几乎不会这样，骰子很可能不公平。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这样的结果非常少见：公平的骰子几乎不会这样，这枚骰子很可能不公平。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛掷次数太少：抛满 %1 次（每个点数预期出现 %2 次）才能判断骰子是否公平。多抛几次再看。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1，各点数的次数离预期这么远，甚至更远。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>但这不能证明它公平：一个点数的机会是其他点数 %1 倍的骰子，要抛约 %2 次才容易看出来。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数之和从最小的起按顺序分组：每组预期至少出现 %1 次，不够就和后面的合在一起；最后剩下不够的，并入最后一组。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1，点数之和的次数离理论概率给出的预期这么远，甚至更远。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>但这不能证明骰子公平：略有偏向的骰子要抛很多次才看得出来。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 倍（机会 %2）：约 %3 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>偏向的骰子要抛多少次才容易看出来（有 %1% 的机会显得“少见”）：一个点数的机会是其他点数的 %2。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这一轮只抛了 %1 次，还太少，不能判断。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这一轮抛了 %1 次，已经显得“少见”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这一轮抛了 %1 次，还没有显得“少见”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>像这样的骰子，抛满 %1 次就有约 %2% 的机会显得“少见”；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>像这样的骰子，约抛 %1 次就有 %2% 的机会显得“少见”；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛掷还在进行：各点数目前的次数见上图。等这一轮抛完，再判断骰子是否公平。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛掷还在进行：点数之和目前的次数见上图。等这一轮抛完，再判断点数之和是否符合理论概率。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1，100 万组里也不到 1 组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1，1 万组里也不到 1 组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这样的结果非常少见：公平的骰子几乎不可能这样，骰子几乎一定不公平。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这样的结果非常少见：公平的骰子几乎不可能这样，这枚骰子几乎一定不公平。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>也有%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只有%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>还不到 0.1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这一轮有 %1 枚骰子：即使都是公平的，其中至少一枚偏得这么远的机会%2（至少一枚显得“少见”的机会%3）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>像这样的骰子，抛满 %1 次就有超过 99% 的机会显得“少见”；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛掷次数不多，p 是按所有可能的结果精确算出的，不查卡方分布表。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这些轮合在一起有 %1 枚骰子：即使都是公平的，其中至少一枚偏得这么远的机会%2（至少一枚显得“少见”的机会%3）。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>尚无抛掷结果</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartWindow</name>
    <message>
        <source>统计图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合并本轮所有骰子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>各点数频率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数之和</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>频率的变化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数之和：%1 枚骰子，共 %2 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：全部 %2 枚骰子合计，共 %3 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 枚骰子中的骰子%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 枚骰子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2，共 %3 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对数刻度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>课堂展示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>投掷速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子设置…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数的频率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与 1/6 的最大偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>各轮比较的内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比较哪个点数的频率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每枚骰子一个点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选中所有各轮，合计它们的抛掷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制各轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把各轮的次数复制为表格，可粘贴到电子表格或另一台电脑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴各轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入在其他电脑上复制的各轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>各轮比较</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>各轮比较：共 %1 轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数之和：%1，%2 枚骰子，共 %3 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数之和：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2，全部骰子合计，共 %3 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2，骰子%3，共 %4 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合并所选各轮的所有骰子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平均点数（代替各点数的频率）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>揭晓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>说出这一轮哪枚骰子做了手脚、怎样做的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出课堂展示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制各轮时写上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示哪位同学的各轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部同学</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选这位同学的全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选中这位同学粘贴来的各轮，合计它们的抛掷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只显示选中的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”是粘贴来的一位同学的名字，这台电脑的各轮不能也用它。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（做了手脚，黑线是它真正的机会）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始上课</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在学校的网络上开一节课，同学们的各轮一结束就交到这里</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入课堂…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入老师在学校网络上开的课，每轮结束就交给老师</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下课</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassClient</name>
    <message>
        <source>和老师的连接断开了。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连不上老师的电脑：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassLine</name>
    <message>
        <source>开始上课</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下课</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassServer</name>
    <message>
        <source>下课了。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>老师已经把你移出了这节课。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这节课的连接已经满了。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有及时加入课堂。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只收文字消息。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消息发得太快了，连接已经断开。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消息发得太快了，这一条没有收下。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这不是课堂的消息（或者来自另一个版本的程序）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已经加入课堂了。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>要先加入课堂。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不认识这种消息。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入课堂的消息不完整。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>班号不对。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>要写上名字才能加入课堂。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在别处重新加入了课堂。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一条消息只能有一份一轮的记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一条消息只能有一轮。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这一轮署的名字和加入课堂时的不一样。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>课堂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>课堂号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轮数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入课堂的同学</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把选中的同学移出这节课，并去掉他交来的各轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下课</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束这节课：同学们不能再交来各轮，已经交来的留着</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同学的名字和各轮的次数在学校的网络上不加密传送；除此之外不传送同学电脑上的任何东西。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始上课</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这台电脑不能在网络上开课：%1
请检查网络，或请学校的网络管理员允许本程序接受连接。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>课堂号 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已加入 %1 人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下课了。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这台电脑没有连上局域网：同学们找不到这节课。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在课堂上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已离开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把 %1 移出这节课？他交来的 %2 轮也会从各轮中去掉。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把 %1 移出这节课？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>还有 %1 位同学在课堂上。现在下课吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到课堂时，在“加入课堂”里输入老师电脑的地址：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassroomBar</name>
    <message>
        <source>骰子数目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>投掷次数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一枚骰子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一枚骰子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子%1（共 %2 枚）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛掷时，投掷窗口在这里</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComparisonView</name>
    <message>
        <source>各轮比较</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数 %1 的频率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>六个点数的频率与 1/6 的最大偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：每轮每枚骰子一个点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：每轮一个点（全部骰子合计）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，与 1/6 的最大偏差 %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，粘贴来的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，做了手脚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，主窗口显示的一轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，已选中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>还没有抛完的一轮。
每抛完一轮（或取消时已经抛过），这里就多一个点。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每枚骰子抛掷的次数（对数刻度）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这一轮全部骰子的抛掷次数（对数刻度）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蓝点：这台电脑上的一轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>橙点：粘贴来的一轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>菱形：做了手脚的骰子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>红圈：主窗口表中的一轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黑圈：选中合计的各轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这一轮抛完后，可以点选各轮合计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×2：两轮的点重合在一起</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，点数 %1 的频率 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每一轮一个点：抛掷次数越多，频率越有可能接近 1/6。点击或用左右键和空格键选择一轮，Ctrl 加选，Shift 连选，Ctrl+A 全选，Esc 全不选。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不到 0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>约 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 个点里，公平骰子平均%2 个落在带外（至少一个落在带外的机会约 %3%）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1骰子%2：%3 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只显示%1的各轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这里没有要显示的一轮：只显示选中的各轮时，先选中几轮（例如用“全选”）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只显示%1选中的各轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只显示选中的各轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1：%n 轮</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 位同学，各一种记号：指针停在点上看是谁的</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 位同学，各一种记号（见下）</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 位同学，各一种记号</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>绿色带：公平骰子的点落在带内的机会约 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 个点里，公平骰子平均%2 个落在带外</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绿色带：公平骰子的最大偏差在带内的机会约 %1 或更高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部选中：合计它们的抛掷</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvergenceView</name>
    <message>
        <source>各点数频率随抛掷次数的变化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数%1的频率线：%2 次抛掷后为 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尚无抛掷结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛掷次数（对数刻度）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛掷次数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平均点数的线：%1 次抛掷后为 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平均 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绿色漏斗：公平骰子的六条线从第 %1 次起一直在漏斗内的机会约 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛满 %1 次以后才画出漏斗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绿色漏斗：公平骰子的平均点数从第 %1 次起一直在漏斗内的机会约 %2；虚线：3.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛满 %1 次以后才画出漏斗；虚线：3.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子%1的平均点数</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Vorlat程序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示统计图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于 Vorlat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请设置投掷次数！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;主页：&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按设置开始抛掷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭程序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一枚骰子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示上一枚骰子的结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一枚骰子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示下一枚骰子的结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>各点数出现频数频率表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表中显示的骰子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>统计结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛掷结束。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>频数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>频率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子数目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>投掷次数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择抛掷几枚骰子，1 到 6 枚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>投掷速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子设置…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制各轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴各轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制每次抛掷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每枚骰子抛掷的次数，1 到 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出现的频数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出现的频率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>揭晓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这一轮的骰子都是公平的。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数%1（骰子没有这个点数，总是 0）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>课堂展示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子%1 做了手脚：%2。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以后的各轮，骰子都是公平的。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以后的各轮，%1 仍然照“骰子设置…”做了手脚，直到在那里改掉。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入课堂…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始上课</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这台电脑正在别人的课堂上。要在这里开课，先在“课堂”窗口里离开课堂。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入课堂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这台电脑正在上课（开始上课）。下课后才能加入别的课堂。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Vorlat&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;模拟抛掷 1 到 6 枚骰子、统计各点数出现的频数和频率的课堂教学工具。&lt;/p&gt;&lt;p&gt;按键：F1 帮助；Ctrl+J 统计图；F11 课堂展示，Esc 退出课堂展示；Ctrl+C 复制结果（统计图中复制图片）；Ctrl+= 放大，Ctrl+- 缩小，Ctrl+0 原始大小；Ctrl+Q 退出。&lt;/p&gt;&lt;p&gt;课堂（各轮比较里的“开始上课”和“加入课堂…”）：同学的名字和各轮的次数在学校的网络上不加密传送，不传送同学电脑上的别的东西；不上课时本程序不用网络。&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Vorlat developers&lt;/p&gt;&lt;p&gt;许可证：GPL-3.0-or-later&lt;br&gt;&lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;https://www.gnu.org/licenses/gpl-3.0.html&lt;/a&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>取数进度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛掷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛掷窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始、暂停或继续抛掷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束这次抛掷，显示已完成的结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛掷进度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛掷进度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子%1：未抛掷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子%1：%2点</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrequencyView</name>
    <message>
        <source>各点数出现的频率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数%1：%2 次，%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绿色带：公平骰子六根柱子全在带内的机会至少 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部 %1 枚骰子合计，共 %2 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子%1，共 %2 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子%1（做了手脚，黑线是它真正的机会），共 %2 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：全部骰子，共 %2 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：骰子%2，共 %3 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛满 %1 次以后才画出绿色带</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JoinDialog</name>
    <message>
        <source>加入课堂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找到的课堂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>局域网上找到的课堂：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>再找一次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 位数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>例如 192.168.1.20:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入后，每轮结束时，你的名字和这一轮的次数会交给老师的电脑。它们在学校的网络上不加密传送；除此之外不传送这台电脑上的任何东西。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>课堂号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>老师电脑的地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 的课堂 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有找到课堂：可以输入老师给的课堂号和地址。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找到 %1 个课堂，选一个。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在找……</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”不是一个地址。请输入老师电脑上“课堂”窗口里写的地址，例如 192.168.1.20:%2。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Loading</name>
    <message>
        <source>；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数%1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0（0%）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2%）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>各点数的机会是 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>和</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1，公平的骰子是 1/6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数%1从不出现</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数%1的机会%2是其他点数的 %3 倍（%4）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>各</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>骰子设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公平</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一个点数做了手脚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义权重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子%1的设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机会是其他点数的 %1 倍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子%1 点数%2的权重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>神秘骰子：统计图不显示哪枚骰子做了手脚（取消勾选即揭晓）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>改动从下一轮抛掷开始生效；程序关闭后不保存，每次启动时骰子都是公平的。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>至少要有一个点数的权重大于 0。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子%1：至少要有一个点数的权重大于 0，才能抛出点数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公平：每个点数的机会都是 1/6。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>随机选一枚骰子做手脚：谁也看不到是哪一枚、怎样做的，在统计图里按“揭晓”才说</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子%1 点数%2的权重：“%3”不是 0 到 %4 的数（最多两位小数），没有用它，还是 %5。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子%1做手脚的点数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子%1这个点数的机会</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子数目改了的话，做手脚的那枚就在新的骰子里重新随机选，做法不变：它总会被抛到。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>骰子数目为：%1 枚   各抛掷次数为：%2次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准（每秒 10 次）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快（每秒 100 次）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立即完成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PupilWindow</name>
    <message>
        <source>课堂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交给老师的各轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>离开课堂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新加入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 轮（%2 枚骰子，各 %3 次）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>你离开了课堂。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>课堂 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 的课堂 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在加入%1……</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已加入%1，名字：%2。每轮结束都会交给老师。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>和老师的连接断开了，正在重新连接%1……</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有加入课堂。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已经不在%1里：%2
你的各轮还在这台电脑上，“复制各轮”仍然可以用。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在交给老师…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已交给老师</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有交上：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>还没交上，重新加入后再交</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunExport</name>
    <message>
        <source>点数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子%1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>频数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>频率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数之和</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛掷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunRecord</name>
    <message>
        <source>轮次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子数目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抛掷次数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骰子设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公平</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>做了手脚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>神秘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪贴板里没有文字。请先在另一台电脑上用“复制各轮”复制。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只有表头，没有一轮的数据。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行：轮次“%2”不是正整数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行：骰子数目“%2”不是 1 到 %3 的整数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行：骰子“%2”不是 1 到 %3 的整数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行：抛掷次数是 0，这样的一轮不能加入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行：点数 1 到 6 的次数加起来是 %2，不等于抛掷次数 %3。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行：骰子设置“%2”应是“%3”、“%4”或“%5”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行：从第 %2 行起的第 %3 轮还缺骰子%4 的一行。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行：第 %2 轮在前面已经有过。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行：已经有 %2 轮了，一次最多粘贴 %2 轮。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行：第 %2 轮的 %3 枚骰子前面已经齐了。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行：第 %2 轮这里应是骰子%3 的一行，不是骰子%4。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行：骰子数目或抛掷次数和第 %2 轮前面的行不同。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 轮合计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪贴板里的文字有 %1 万个字符，“粘贴各轮”最多读 %2 万个；一个班的各轮远少于这些。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行：“%2”不是 0 到 %3 的整数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行应有 %2 列，用制表符或空格分开；这一行有 %3 列。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1的各轮，</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 份各轮，</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行：名字“%2”的下一行应是“复制各轮”的表头。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行：“名字”后面没有名字。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行像是一轮的数据，但它前面没有“复制各轮”的表头。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行不是“复制各轮”复制的表头（轮次、骰子数目、骰子、抛掷次数……）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 第 %2 轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1的 %2 轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全班 %1 人，共 %2 轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 位同学，共 %2 轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1和%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”这个名字已经有人用了，从第 %2 行起的一份记作“%3”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1又加入了 %2 轮。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从第 %1 行起署名“%2”的一份：这个名字的同学太多了。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有加入任何一轮。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这些各轮这里已经有了，没有再加入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入了 %1 位同学的 %2 轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，另有 %1 轮没有署名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，在统计图的“各轮比较”中每位同学一种记号，没有署名的是橙点。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，在统计图的“各轮比较”中每位同学一种记号。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入了 %1 轮（%2），在统计图的“各轮比较”中以橙点显示。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有 %1 份各轮这里已经有了，没有再加入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有 %1 行不属于任何一份各轮，没有读。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最多保留 %1 轮，最早的几轮已经去掉。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这些没有加入（请改好后再复制一次）：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这些轮合在一起（%1），每轮的所有骰子都算在内。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这些轮合在一起（%1）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每轮只算骰子%1（%2 轮有不止一枚骰子）；要算每轮的所有骰子，勾选“合并所选各轮的所有骰子”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 轮的骰子做了手脚、%2 轮有神秘骰子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 轮的骰子做了手脚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 轮有神秘骰子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注意：其中 %1（共 %2 轮）：它们的抛掷也合在里面，所以下面的判断说的不只是公平的骰子。要看公平的骰子，只选其他各轮。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SumView</name>
    <message>
        <source>点数之和的频率与理论概率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点数之和%1：%2 次，%3，理论概率 %4/%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只抛了一枚骰子：点数之和就是它的点数，请看“各点数频率”。
选两枚或更多骰子再抛，就能看到点数之和的分布。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 枚骰子的点数之和，共 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蓝色：出现的频率&#x3000;&#x3000;黑色虚线：公平骰子的理论概率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所选的各轮骰子数目不同，或其中有粘贴来的轮次（没有点数之和）：
只有骰子数目相同、在这台电脑上抛的各轮才能合计点数之和。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2 枚骰子的点数之和，共 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
